// What only the IE family has: select-box hiding (Opera carries an empty
// HideSelectBox in the same place), overlay frames behind popups, the show
// and hide effects and the drop shadows. IE10 writes the standard `opacity`
// where older IE writes an alpha `filter`.
#include "generate/script/popup_runtime.h"

namespace pivora {

void writeSelectBoxHiding(RuntimeWriter& w) {
  if (w.isOpera()) w(u"function $PHideSelectBox(){}");
  if (!w.isIE()) return;  // Mozilla writes its empty one with ShowInFrame
  w(u"function $PHideSelectBox(boolHide,arrSelectList){");
  // Overlay frames cover windowed controls already.
  if (!w.settings().overlayFrames) {
    // The remembered list holds ids given by the page or the select elements
    // that were visible when the menu opened.
    w(uR"js(if(arrSelectList){document.$PSlt=arrSelectList;}
          else if(boolHide&&!$PSH){var all=document.getElementsByTagName('select');var l=new Array();
            for(var i=0;i<all.length;i++){if(all[i].style.visibility!='hidden')l[l.length]=all[i];}
            document.$PSlt=l;}
          var s=document.$PSlt;if(!s)return;
          for(var i=0;i<s.length;i++){var e=(typeof s[i]=='string')?document.getElementById(s[i]):s[i];
            if(e)e.style.visibility=boolHide?'hidden':'visible';}
          $PSH=boolHide?true:false;)js");
  }
  w(u"}");
}

void writeOverlayFrame(RuntimeWriter& w) {
  if (!w.settings().overlayFrames) return;
  // A transparent frame under the popup hides windowed controls (select
  // boxes, plug-ins) that would otherwise show through.
  w(uR"js(function $PIFS(id){
          if(document.readyState!='complete')return false;
          var lgr=document.getElementById('$PPop'+id);if(!lgr)return false;
          var frame=document.getElementById('$PIF'+id);
          if(!frame){var top=$PPIO[$PPIO.length-1];
            frame=document.createElement('iframe');frame.src='javascript:false;';frame.id='$PIF'+id;
            frame.setAttribute('scrolling','no');frame.setAttribute('frameborder','0');
            frame.style.cssText='position:absolute;top:0px;left:0px;z-index:${FrameZIndex};display:none';
            top.parentNode.insertBefore(frame,top);}
          var ifr=frame.style;ifr.left=lgr.style.left;ifr.top=lgr.style.top;
          ifr.width=lgr.offsetWidth+'px';ifr.height=lgr.offsetHeight+'px';)js");
  w(w.settings().opacityStyle ? u"ifr.opacity='0';"
                              : u"ifr.filter='progid:DXImageTransform.Microsoft.Alpha(style=0,opacity=0)';");
  w(u"ifr.display='block';}");
}

void writeEffects(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  const bool opacity = s.opacityStyle;
  switch (s.effect) {
    case 1:
      w(u"function $PFI(level){if(level<=100){");
      if (s.shadows) w(u"$PSA=1;");
      w(opacity ? u"$PPR.style.opacity=level*0.01;" : u"$PPR.style.filter='alpha(opacity='+level+')';");
      w(u"}if(level<100){setTimeout(\"$PFI(\"+(level+20)+\")\",10);}");
      if (s.shadows) w(u"else{$PDiS();$PSA=0;}");
      w(u"}function $PFO(level){$PTS=0;");
      if (s.shadows) w(u"$PHiS();");
      w(u"if(level<0){$PHP(0);return;}for(var i=0;i<$PPIO.length;i++){");
      w(opacity ? u"$PPIO[i].style.opacity=level*0.01;" : u"$PPIO[i].style.filter='alpha(opacity='+level+')';");
      w(u"}$PTTI=setTimeout(\"$PFO(\"+(level-20)+\")\",10);}");
      break;
    case 2:
      w(uR"js(function $PPixI(level){
              if(level<=1){$PPR.style.filter='';return;}
              $PPR.style.filter='progid:DXImageTransform.Microsoft.Pixelate(maxsquare='+level+')';
              setTimeout("$PPixI("+(level-5)+")",50);}
            function $PPixO(level){$PTS=0;
              if(level>=30){$PHP(0);return;}
              for(var i=0;i<$PPIO.length;i++)
                $PPIO[i].style.filter='progid:DXImageTransform.Microsoft.Pixelate(maxsquare='+level+')';
              $PTTI=setTimeout("$PPixO("+(level+8)+")",50);})js");
      break;
    case 3:
    case 4:
      // The popup comes in from its source side in quarter steps, by moving
      // it behind a clip (scroll) or by the clip alone (diagonal wipe).
      w(uR"js(function $PScI(level){
              var s=$PPR.style;var L=level;var W=$PPW;var H=$PPH;
              if(L<0){s.clip='${ClipReset}';
                if($PSPnt=='above'||$PSPnt=='below')s.top=$PSIP+'px';else s.left=$PSIP+'px';
                $PSA=false;)js");
      if (s.shadows) w(u"$PDiS();");
      w(u"return;}");
      if (s.effect == 3) {
        w(uR"js(if($PSPnt=='below'){s.clip='rect('+L+'px '+W+'px '+H+'px 0px)';s.top=(($PSIP-H)+(H-L))+'px';}
              else if($PSPnt=='right'){s.clip='rect(0px '+W+'px '+H+'px '+L+'px)';s.left=(($PSIP-W)+(W-L))+'px';}
              else if($PSPnt=='above'){s.clip='rect(0px '+W+'px '+(H-L)+'px 0px)';s.top=($PSIP+L)+'px';}
              else{s.clip='rect(0px '+(W-L)+'px '+H+'px 0px)';s.left=($PSIP+L)+'px';})js");
      } else {
        w(uR"js(if($PSPnt=='above'){s.clip='rect('+L+'px '+(W-L)+'px '+H+'px 0px)';}
              else if($PSPnt=='left'){s.clip='rect(0px '+W+'px '+(H-L)+'px '+L+'px)';}
              else{s.clip='rect(0px '+(W-L)+'px '+(H-L)+'px 0px)';})js");
      }
      w(u"setTimeout(\"$PScI(\"+(L-$PSS)+\")\",50);}");
      break;
    default: break;
  }
}

void writeShadows(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (!s.shadows) return;
  const QVPivora::Values& root = w.context().root.values();
  // Four stacked translucent layers; with no offset they ring the popup.
  w(uR"js(function $PMS(id,x,y,w,h){var lgr=document.getElementById('$PPop'+id);if(!lgr)return;
          for(var i=0;i<4;i++){var d=document.createElement('div');var s=d.style;
            s.position='absolute';s.zIndex=${PopupZIndex};s.fontSize='1px';s.backgroundColor='${ShadowColor}';)js");
  w(s.opacityStyle ? u"s.opacity='${ShadowOpacity}';" : u"s.filter='alpha(opacity=${ShadowStrength})';");
  w(root.ShadowXOffset != 0 ? u"s.left=((x+i)+${ShadowXOffset})+'px';if($PPW>8)s.width=(w-2*i)+'px';"
                            : u"s.left=((x-4)+i)+'px';if($PPW>8)s.width=((w+8)-2*i)+'px';");
  w(root.ShadowYOffset != 0 ? u"s.top=(((y+3)-i)+${ShadowYOffset})+'px';if($PPH>8)s.height=((h-6)+2*i)+'px';"
                            : u"s.top=(y-i-1)+'px';if($PPH>8)s.height=(h+2*i+2)+'px';");
  // Effects that bring the popup in show its shadow when they are done.
  if (s.effect == 1 || s.effect >= 3) w(u"s.display=$PSA?'none':'block';");
  w(u"lgr.parentNode.insertBefore(d,lgr);$PSdw[$PSdw.length]=d;}}");
  if (s.effect == 1 || s.effect >= 3) {
    w(u"function $PDiS(){for(var i=0;i<4&&i<$PSdw.length;i++)$PSdw[i].style.display='block';}");
  }
  if (s.effect == 1) w(u"function $PHiS(){for(var i=0;i<$PSdw.length;i++)$PSdw[i].style.display='none';}");
  w(uR"js(function $PDeS(level){
          for(var i=$PSdw.length-1;i>=level*4;i--){var d=$PSdw[i];d.style.display='none';
            if(d.parentNode)d.parentNode.removeChild(d);}
          if($PSdw.length>level*4)$PSdw.length=level*4;})js");
}

}  // namespace pivora

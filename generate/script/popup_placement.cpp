// Placing a popup against its source element or parent item, and closing
// levels. Coordinates are page coordinates; level n of the open popups is
// entry n-1 of PI and of the position arrays.
#include "generate/script/popup_runtime.h"

namespace pivora {
namespace {

// Brings the popup to the start of the body, above what is open already, so
// that page coordinates apply to it.
void writeMoveToBody(RuntimeWriter& w) {
  if (w.isIE()) {
    w(uR"js(var op=lgr.offsetParent;
          if(lgr.parentNode!=document.body&&(!op||(op.tagName!='BODY'&&op.tagName!='HTML'))){
            $PZIC++;document.body.insertAdjacentElement('afterBegin',lgr);lgr.style.zIndex=${PopupZIndex}+$PZIC;})js");
  } else if (w.isMozilla()) {
    // Mozilla knows the offset parent only of a displayed element.
    w(uR"js(lgr.style.left='-500px';lgr.style.top='-500px';lgr.style.display='inline';
          if(lgr.offsetParent&&lgr.offsetParent.tagName!='BODY'){
            $PZIC++;document.body.insertBefore(lgr,document.body.firstChild);lgr.style.zIndex=${PopupZIndex}+$PZIC;}
          lgr.style.display='none';)js");
  } else {
    w(uR"js(if(lgr.parentNode.tagName!='BODY'){
            $PZIC++;document.body.insertAdjacentElement('afterBegin',lgr);lgr.style.zIndex=${PopupZIndex}+$PZIC;})js");
  }
}

// SEL, SET, SEH, SEW: the page rectangle of the source element.
void writeMeasureSource(RuntimeWriter& w) {
  w(u"$PSE=document.getElementById($PSI);if(!$PSE)return;");
  if (w.isOpera()) {
    // Opera reports negative offsets for some inline sources.
    w(uR"js(if($PSE.offsetLeft<0){$PSEL=$PSE.clientLeft+$PXOff;$PSET=$PSE.clientTop+$PYOff;
            $PSEH=$PSE.clientHeight;$PSEW=$PSE.clientWidth;}
          else{)js");
  }
  w(u"$PSEL=$PSE.offsetLeft+$PXOff");
  if (w.isMozilla()) w(u"+document.body.offsetLeft");
  w(u";$PSET=$PSE.offsetTop+$PYOff;$PSEH=$PSE.offsetHeight;$PSEW=$PSE.offsetWidth;");
  if (w.isOpera()) w(u"}");
  w(w.isIE() ? u"var p=$PSE.offsetParent;while(p&&p.tagName!='BODY'&&p.tagName!='HTML'){"
             : u"var p=$PSE.offsetParent;while(p&&p.tagName!='BODY'){");
  w(u"$PSEL+=p.offsetLeft;$PSET+=p.offsetTop;p=p.offsetParent;}");
}

// Shows the popup and measures it and the window.
void writeMeasureWindow(RuntimeWriter& w) {
  const bool horizontal = w.settings().horizontal;
  if (w.isIE()) {
    w(horizontal ? u"lgr.style.display='block';$PPW=lgr.clientWidth+1;$PPH=lgr.clientHeight;"
                 : u"lgr.style.display='block';$PPW=lgr.clientWidth;$PPH=lgr.clientHeight;");
    w(uR"js(var d=($PCM=='BackCompat')?document.body:document.documentElement;
          $PBW=d.clientWidth;$PBH=d.clientHeight;$PSLA=d.scrollLeft;$PSTA=d.scrollTop;)js");
  } else if (w.isMozilla()) {
    w(uR"js(lgr.style.display='inline';$PPW=lgr.offsetWidth;$PPH=lgr.offsetHeight;
          $PBW=window.innerWidth-15;$PBH=window.innerHeight-15;$PSLA=window.pageXOffset;$PSTA=window.pageYOffset;)js");
  } else {
    w(uR"js(lgr.style.display='block';$PPW=lgr.clientWidth;$PPH=lgr.clientHeight;
          $PBW=document.body.clientWidth;$PBH=document.body.clientHeight;
          $PSLA=document.body.scrollLeft;$PSTA=document.body.scrollTop;)js");
  }
}

void writeTopLevel(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (s.effect == 1 || s.effect == 2) w(u"clearTimeout($PTTI);");
  w(u"if($PFP){$PSEL=$PXOff;$PSET=$PYOff;$PSEH=1;$PSEW=1;$PFP=0;}else{");
  writeMeasureSource(w);
  w(u"}");
  writeMeasureWindow(w);
  // Below and above: a horizontal popup is centred under its source.
  const std::u16string_view horizontalX =
      s.horizontal ? u"$PSEL+=$PSEW/2;x=Math.max($PSEL-$PPW/2,0);" : u"x=$PSEL;";
  w(u"if($PSPnt=='above'){")(horizontalX)(uR"js(y=$PSET-$PPH;${Px}[n]=x;${Py}[n]=y;$PCA();$PCR();}
        else if($PSPnt=='below'){)js")(horizontalX)(uR"js(y=$PSET+$PSEH;${Px}[n]=x;${Py}[n]=y;$PCB();$PCR();}
        else if($PSPnt=='right'){x=$PSEL+$PSEW;y=$PSET;${Px}[n]=x;${Py}[n]=y;$PCR();$PCB();}
        else{x=$PSEL-$PPW;y=$PSET;${Px}[n]=x;${Py}[n]=y;$PCL();$PCB();$PDir='left';}
        $PXOff=0;$PYOff=0;)js");
}

// The reference element R whose offsets place a sub-popup beside its item,
// and the first guess of the sub-popup's position.
void writeSubLevelGuess(RuntimeWriter& w) {
  const bool horizontal = w.settings().horizontal;
  if (w.isMozilla()) {
    w(horizontal ? u"lgr.style.display='inline';x=px+2;y=pp.offsetHeight+py-3;"
                 : u"lgr.style.display='inline';x=pp.offsetWidth+px-4;y=py;");
    w(u"var e=lir;while(e&&e.className!='$PPB'){y+=e.offsetTop;");
    if (horizontal) {
      w(uR"js(x+=e.offsetLeft;
            if(e.offsetParent&&e.offsetParent.offsetParent&&e.offsetParent.offsetParent.className=='$PPB')
              x+=e.clientWidth/2;)js");
    }
    w(u"e=e.offsetParent;}");
    if (horizontal) w(u"x=Math.max(x-lgr.offsetWidth/2,0);");
    return;
  }
  // The item's fourth ancestor is its highlight cell when the item sits in
  // the first row of its own table.
  w(u"var a=lir.parentElement.parentElement.parentElement.parentElement;");
  if (w.isIE()) {
    w(u"var R=lir.parentElement;if(R.offsetTop==0&&a&&a.className!='$PPB')R=a;");
  } else {
    w(u"var R=lir;if(lir.offsetTop==0&&a&&a.className=='$PIC')R=a;");
  }
  w(u"lgr.style.display='block';");
  w(horizontal ? u"x=Math.max(R.offsetLeft+R.clientWidth/2+px-lgr.clientWidth/2+4,0);y=pp.clientHeight+py-1;"
               : u"x=pp.clientWidth+px-4;y=R.offsetTop+py;");
}

void writeSubLevel(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  w(u"var lir=document.getElementById('$PItm'+itemid);if(!lir||n==0)return;");
  if (s.effect == 1) w(s.opacityStyle ? u"lgr.style.opacity='1.0';" : u"lgr.style.filter='alpha(opacity=100)';");
  if (s.effect == 2) w(u"lgr.style.filter='';");
  if (s.effect >= 3) w(u"if($PSA)return;");  // no sub-popups while a scroll or wipe runs
  w(u"var px=${Px}[n-1];var py=${Py}[n-1];");
  w(w.isIE() ? u"var pp=$PPIO[n-1];" : u"var pp=document.getElementById('$PPop'+$PPI[n-1]);");
  writeSubLevelGuess(w);

  // Keep the sub-popup inside the window: flip it to the parent's other
  // side when it does not fit, and lift it when it reaches below.
  w(w.isMozilla() ? u"$PPW=lgr.offsetWidth;$PPH=lgr.offsetHeight;var prw=pp.offsetWidth;"
                  : u"$PPW=lgr.clientWidth;$PPH=lgr.clientHeight;var prw=pp.clientWidth;");
  w(u"$PAR=$PBW-x+$PSLA;$PAB=$PBH-y+$PSTA;");
  if (s.horizontal) {
    w(u"$PDir='right';if($PAR<$PPW){");
    w(w.isIE() ? u"$PMB=x-($PPW-$PAR)-1;" : u"$PMB=x-($PPW-$PAR);");
    w(u"if($PMB>=0&&$PMB>$PSLA){x=$PMB;}else{x=$PSLA;}}");
  } else {
    w(uR"js(if(px==$PSLA)$PDir='right';
          if($PAR<$PPW||$PDir=='left'){$PMB=(x-$PPW-prw)+8;
            if($PMB>=0&&$PMB>$PSLA){x=$PMB;$PDir='left';}else{x=$PSLA;}})js");
  }
  w(u"if($PAB<$PPH){y=Math.max(y-($PPH-$PAB),$PSTA);}${Px}[n]=x;${Py}[n]=y;");
}

// IE: the effect that brings a top-level popup in.
void writeEffectStart(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (s.effect == 1) {
    w(u"if(!itemid){if($PTS==0){$PPR=lgr;$PFI(20);$PTS=1;}else{");
    w(s.opacityStyle ? u"lgr.style.opacity='1.0';" : u"lgr.style.filter='alpha(opacity=100)';");
    w(u"}}");
  } else if (s.effect == 2) {
    w(u"if(!itemid){if($PTS==0){$PPR=lgr;$PPixI(30);$PTS=1;}else{lgr.style.filter='';}}");
  } else if (s.effect >= 3) {
    w(uR"js(if(!itemid){lgr.style.clip='${ClipReset}';
            if($PTS==0){$PPR=lgr;$PSA=true;
              if($PSPnt=='above'||$PSPnt=='below'){$PSIP=${Py}[n];$PSS=$PPH/4;$PScI($PPH);}
              else{$PSIP=${Px}[n];$PSS=$PPW/4;$PScI($PPW);}
              $PTS=1;}})js");
  }
}

}  // namespace

void writePlacement(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  w(u"function $PSP(id,itemid){var lgr=document.getElementById('$PPop'+id);if(!lgr)return;");
  writeMoveToBody(w);
  if (s.hideSelectBoxes) w(u"$PHideSelectBox(true);");
  w(u"var n=$PPI.length;var x=0;var y=0;if(!itemid){");
  writeTopLevel(w);
  w(u"}else{");
  writeSubLevel(w);
  w(u"}lgr.style.left=${Px}[n]+'px';lgr.style.top=${Py}[n]+'px';$PPI[n]=id;");
  if (w.isIE()) w(u"$PPIO[n]=lgr;");
  writeEffectStart(w);
  if (s.shadows) w(u"$PMS(id,${Px}[n],${Py}[n],$PPW,$PPH);");
  if (s.overlayFrames) w(u"$PIFS(id);");
  if (s.scrolling) w(u"$PSScr(id,0,1);");
  w(u"}");

  // HP(level) closes every level above `level`; HP(0) closes the menu.
  w(uR"js(function $PHP(level){
          if($PClkd==-1)return false;
          if(level==0){
            clearTimeout($PSTI);$PClkd=-1;
            for(var i=$PNH.length-1;i>=0;i--){)js");
  w(w.isIE() ? u"$PDiI($PNH[i],i);" : u"$PDiI($PNH[i]);");
  w(u"}$PNH.length=0;");
  if (w.isIE()) w(u"$PNHO.length=0;$PNHCb.length=0;$PNHExIco.length=0;$PNHIco.length=0;$PNHIcoOn.length=0;");
  if (s.menuBar) w(u"var b=document.getElementById('$PMBtn'+$PPI[0]);if(b)$PBN(b.id);$PBCS=false;");
  w(u"${OnHide}");
  if (s.hideSelectBoxes) w(u"$PHideSelectBox(false);");
  w(u"}for(var i=level;i<$PPI.length;i++){");
  w(w.isIE() ? u"var p=$PPIO[i];" : u"var p=document.getElementById('$PPop'+$PPI[i]);");
  w(u"if(p)p.style.display='none';");
  if (s.overlayFrames) w(u"var f=document.getElementById('$PIF'+$PPI[i]);if(f)f.style.display='none';");
  if (s.scrolling) w(u"$PHScr($PPI[i],2);");
  w(u"}if($PPI.length>level){$PPI.length=level;");
  if (w.isIE()) w(u"$PPIO.length=level;");
  w(u"${Px}.length=level;${Py}.length=level;}");
  if (s.shadows) w(u"$PDeS(level);");
  w(u"}");
}

void writeEdgeCorrections(RuntimeWriter& w) {
  // CR: off the right edge, move left (below/above) or flip to the left
  // side (left/right); the shadow needs its room too.
  w(uR"js(function $PCR(){var n=${Px}.length-1;$PAR=($PBW+$PSLA)-${Px}[n];
          if($PAR<$PPW+${ShadowMargin}){
            if($PSPnt=='below'||$PSPnt=='above'){${Px}[n]=Math.max(${Px}[n]-($PPW-$PAR)-${ShadowMargin},$PSLA);}
            else{$PMB=$PSEL-$PPW;if($PMB>=0)${Px}[n]=$PMB;}}}
        function $PCL(){var n=${Px}.length-1;if(${Px}[n]<$PSLA){${Px}[n]=$PSEL+$PSEW;$PCR();}})js");
  // CB: off the bottom, flip a 'below' popup above its source only when
  // there is more room above, otherwise lift it.
  w(uR"js(function $PCB(){var n=${Py}.length-1;$PAB=($PBH+$PSTA)-${Py}[n];$PAT=$PBH-($PAB+$PSEH);
          if($PAB<$PPH){$PMB=${Py}[n]-$PPH-$PSEH;
            if($PSPnt=='below'&&$PMB>=0&&$PAB<$PAT){${Py}[n]=$PMB;}
            else{${Py}[n]=Math.max(${Py}[n]-($PPH-$PAB),$PSTA);}}}
        function $PCA(){var n=${Py}.length-1;if(${Py}[n]<$PSTA){${Py}[n]=$PSET+$PSEH;$PCB();}})js");
}

}  // namespace pivora

// Scrolling of popups taller than the window: scroll bars at the window's
// top and bottom edge move the popup in 6-pixel steps while the pointer
// rests on them, stopping exactly at the edge.
#include "generate/script/popup_runtime.h"

namespace pivora {

void writeScrolling(RuntimeWriter& w) {
  if (!w.settings().scrolling) return;
  // A repeated mouse-over restarts the step timer instead of adding one.
  w(uR"js(function $PScrD(id,level){
          if($PScrS==0)return;clearTimeout($PScrTI);
          $PT('off');$PHP(level);$PNHM('space',level);$PSScr(id,1);
          var p=document.getElementById('$PPop'+id);if(!p)return;var n=level-1;
          var bottom=${Py}[n]+p.offsetHeight;var edge=$PBH+$PSTA;
          if(bottom<=edge){$PHScr(id,0);$PScrS=0;return;}
          var step=6;if(bottom-edge<step)step=bottom-edge;
          $PHiScr(document.getElementById('$PSD'+id),0);
          ${Py}[n]-=step;p.style.top=${Py}[n]+'px';
          $PScrSID=id;$PScrSL=level;$PScrTI=setTimeout("$PScrD('"+id+"',"+level+")",25);}
        function $PScrU(id,level){
          if($PScrS==0)return;clearTimeout($PScrTI);
          $PT('off');$PHP(level);$PNHM('space',level);$PSScr(id,0);
          var p=document.getElementById('$PPop'+id);if(!p)return;var n=level-1;
          var top=${Py}[n];
          if(top>=$PSTA){$PHScr(id,1);$PScrS=0;return;}
          var step=6;if($PSTA-top<step)step=$PSTA-top;
          $PHiScr(document.getElementById('$PSU'+id),1);
          ${Py}[n]+=step;p.style.top=${Py}[n]+'px';
          $PScrSID=id;$PScrSL=level;$PScrTI=setTimeout("$PScrU('"+id+"',"+level+")",25);})js");

  // SScr shows the bar of one side when the popup reaches past that edge.
  // The bars join their popup (which was moved to the body, so page
  // coordinates apply to both) and stack just above it.
  w(uR"js(function $PSScr(id,dir,init){
          var p=document.getElementById('$PPop'+id);if(!p)return;
          if(init&&p.offsetTop<$PSTA)dir=1;
          var bar;var img;
          if(dir==0){if(p.offsetTop+p.offsetHeight<=$PBH+$PSTA)return;bar=document.getElementById('$PSD'+id);}
          else{if(p.offsetTop>=$PSTA)return;bar=document.getElementById('$PSU'+id);}
          if(!bar)return;if(bar.parentNode!=p.parentNode)p.parentNode.insertBefore(bar,p.nextSibling);
          img=bar.childNodes[0];
          if(img&&!bar.$PSet){var e=(dir==0)?$PScrDE:$PScrUE;if(e.src)img.src=e.src;
            img.border=0;img.width=10;img.height=10;img.alt='';bar.$PSet=1;}
          bar.style.display='block';bar.style.zIndex=(parseInt(p.style.zIndex)||${PopupZIndex})+1;
          bar.style.width=(p.clientWidth-2*${BorderSize})+'px';bar.style.left=(p.offsetLeft+${BorderSize})+'px';)js");
  if (w.isMozilla()) {
    // Mozilla keeps the bar clear of the window's horizontal scroll bar.
    w(u"if(dir==0){bar.style.paddingBottom='17px';bar.style.top=(($PBH+15)-bar.offsetHeight+$PSTA)+'px';}");
  } else {
    w(u"if(dir==0){bar.style.top=($PBH-bar.offsetHeight+$PSTA)+'px';}");
  }
  w(u"else{bar.style.top=$PSTA+'px';}}");

  w(uR"js(function $PHScr(id,dir){
          var d=document.getElementById('$PSD'+id);var u=document.getElementById('$PSU'+id);
          if(dir!=1&&d)d.style.display='none';if(dir!=0&&u)u.style.display='none';)js");
  if (w.isMozilla()) w(u"$PDiScr(d,0);$PDiScr(u,1);");
  w(uR"js(}
        function $PHiScr(obj,dir){if(!obj)return;var img=obj.childNodes[0];var a=(dir==1)?$PScrUA:$PScrDA;
          if(img&&a.src)img.src=a.src;obj.style.backgroundColor='${SelectedColor}';}
        function $PDiScr(obj,dir){if(!obj)return;var img=obj.childNodes[0];var e=(dir==1)?$PScrUE:$PScrDE;
          if(img&&e.src)img.src=e.src;obj.style.backgroundColor='${BackgroundColor}';}
        function $PScrMO(id,dir){$PT(350);$PScrS=0;clearTimeout($PScrTI);
          $PDiScr(document.getElementById(((dir==1)?'$PSU':'$PSD')+id),dir);})js");
}

}  // namespace pivora

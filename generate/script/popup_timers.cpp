// Opening and closing on timers, and the functions a page calls: Show,
// ShowInFrame, Hide, HideNow, Refresh.
#include "generate/script/popup_runtime.h"

namespace pivora {

void writeTimers(RuntimeWriter& w) {
  // A pending hide is replaced, never orphaned: an orphaned timer would still
  // close the menu after the pointer came back.
  w(uR"js(function $PT(ms){
          if(ms!='off'){if(!$PCTH){clearTimeout($PTI);$PTI=setTimeout("${HideAction}",ms);}}
          else{clearTimeout($PTI);}
        })js");
  if (w.settings().delayedShow) {
    w(uR"js(function $PST(l,g,i){
            if(i){clearTimeout($PSTI);$PSTI=setTimeout("$PHP("+l+");$PSP('"+g+"','"+i+"');",$PSTMS);}
            else if(l){clearTimeout($PSTI);$PSTI=setTimeout("$PHP("+l+");",$PSTMS);}
            else{clearTimeout($PSTI);}
          })js");
  } else {
    w(u"function $PST(l,g,i){if(i){$PHP(l);$PSP(g,i);}else if(l){$PHP(l);}}");
  }
}

void writeShowAndHide(RuntimeWriter& w) {
  w(uR"js(function $PShow(id,srcid,relpos,offsetX,offsetY,fixedpos){
          clearTimeout($PTI);
          if($PClkd!=id){
            $PHP(0);$PSI=srcid;$PSPnt=relpos;$PClkd=id;$PDir='right';
            if(document.getElementById('$PPop'+id)){
              if(offsetX)$PXOff=offsetX;if(offsetY)$PYOff=offsetY;if(fixedpos)$PFP=fixedpos;)js");
  if (w.settings().menuBar) w(u"if(document.getElementById('$PMBtn'+id))$PBCS=true;");
  w(uR"js(      ${OnShow}$PSP(id);
            }
          }
        }
        function $PHide(){clearTimeout($PTI);$PTI=setTimeout("${HideAction}",${HideTimer});}
        function $PHideNow(){$PHP(0);})js");
}

void writeShowInFrameAndRefresh(RuntimeWriter& w) {
  // The frame's coordinates are turned into page coordinates.
  if (w.isIE()) {
    w(uR"js(function $PShowInFrame(MenuID,x,y){
            var d=($PCM=='BackCompat')?document.body:document.documentElement;
            $PShow(MenuID,'','below',x+d.scrollLeft,y+d.scrollTop,1);
          })js");
  } else if (w.isMozilla()) {
    w(uR"js(function $PShowInFrame(MenuID,x,y){
            $PShow(MenuID,'','below',x+window.pageXOffset,y+window.pageYOffset,1);
          })js");
  } else {
    w(uR"js(function $PShowInFrame(MenuID,x,y){
            $PShow(MenuID,'','below',x+document.body.scrollLeft,y+document.body.scrollTop,1);
          })js");
  }
  if (w.isMozilla()) w(u"function $PHideSelectBox(){}");
  w(u"function $PRefresh(){}");
}

}  // namespace pivora

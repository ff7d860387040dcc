// Start-up and the page's load and resize events.
#include "generate/script/popup_runtime.h"

namespace pivora {

namespace {

// MenuBarInit: the bar takes its place, follows scrolling and resizing, and
// docks as it was set to start; a tab strip presses its selected tab.
void writeMenuBarInit(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  w(u"function $PMenuBarInit(){");
  if (s.menuBar && (s.dragging || s.docking)) {
    w(uR"js(if(typeof(_qvds)!='undefined'){$PQVDS=true;if(_qvdsZIndex<${ZIndex})_qvdsZIndex=${ZIndex};}
          $PMBP();)js");
    // Mozilla has no scroll event to listen to; it polls below.
    if (w.isIE()) w(u"this.attachEvent('onscroll',$PFlt);");
    if (w.isOpera()) w(u"window.attachEvent('onscroll',$PFlt);");
    if (s.docking) {
      if (w.isIE()) w(u"this.attachEvent('onresize',$PResize);");
      if (w.isOpera()) w(u"window.attachEvent('onresize',$PResize);");
      if (w.isMozilla()) w(u"window.addEventListener('resize',$PResize,false);");
      // A bar that cannot be dragged never floats.
      if (s.dockState == qvPivoraAbsoluteDockStateTop ||
          (s.dockState == qvPivoraAbsoluteDockStateUnDocked && !s.dragging)) {
        w(u"$PDock('top');");
      } else if (s.dockState == qvPivoraAbsoluteDockStateBottom) {
        w(u"$PDock('bottom');");
      }
    }
  }
  if (s.menuBar && s.selectsGroup) {
    // The selected tab is current before it is pressed, so that passing
    // over it keeps its look.
    w(u"var b=document.getElementById('$PMBtn${GroupSelected}');if(b){$PCBI=b.id;");
    if (w.isIE()) {
      w(u"b.fireEvent(\"onmousedown\");}");
    } else {
      w(u"var evt=document.createEvent(\"MouseEvents\");evt.initEvent(\"mousedown\",true,true);b.dispatchEvent(evt);}");
    }
  }
  w(u"}");
  // Mozilla notices scrolling by polling the page offsets.
  if (w.isMozilla() && s.menuBar && (s.dragging || s.docking)) {
    w(uR"js(var $POPYO=window.pageYOffset;var $POPXO=window.pageXOffset;
          setInterval(function(){if(window.pageYOffset!=$POPYO){$POPYO=window.pageYOffset;$PFlt();}},25);
          setInterval(function(){if(window.pageXOffset!=$POPXO){$POPXO=window.pageXOffset;$PFlt();}},25);)js");
  }
}

}  // namespace

void writePageHooks(RuntimeWriter& w) {
  writeMenuBarInit(w);
  if (!w.settings().insertHandlers) return;
  if (w.isIE()) {
    // Older pages set window.onload themselves: chain onto their handler.
    w(uR"js(function $PRegEv(szEN,pEH){
            if(window.attachEvent){window.attachEvent(szEN,pEH);}
            else if(!window[szEN]){window[szEN]=pEH;}
            else{var old=window[szEN];window[szEN]=function(){old();pEH();};}}
          $PRegEv('onload',$PMenuBarInit);$PRegEv('onresize',$PRefresh);)js");
  } else if (w.isMozilla()) {
    w(u"window.addEventListener('load',$PMenuBarInit,0);window.addEventListener('resize',$PRefresh,0);");
  } else {
    w(u"window.attachEvent('onload',$PMenuBarInit);window.attachEvent('onresize',$PRefresh);");
  }
}

}  // namespace pivora

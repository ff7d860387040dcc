// Start-up and the page's load and resize events.
#include "generate/script/popup_runtime.h"

namespace pivora {

void writePageHooks(RuntimeWriter& w) {
  // Pages call MenuBarInit on load whatever the menu has; without a menu
  // bar there is nothing to start.
  w(u"function $PMenuBarInit(){}");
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

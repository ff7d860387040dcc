// The global state of the runtime with its starting values.
#include "generate/script/popup_runtime.h"

namespace pivora {

// Declares the globals the other runtime pieces read. Which ones exist depends on family and
// settings, so code using a variable must be written under the same conditions.
void writePopupState(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  w(uR"js(var $PDetectedBrowser='${DetectedBrowser}';var $PMBZ=false;var $PQVDS=false;var $PTI='';var $PClkd=-1;
        var $PPI=new Array();)js");
  // IE keeps the open popups' elements; the others look them up by id.
  if (w.isIE()) w(u"var $PPIO=new Array();");
  // Px and Py are baked as PL and PT under Mozilla; entry n-1 holds level n's page position, and
  // NH holds the highlighted item id per level.
  w(u"var ${Px}=new Array();var ${Py}=new Array();var $PNH=new Array();");
  if (w.isIE()) {
    w(uR"js(var $PNHO=new Array();var $PNHCb=new Array();var $PNHExIco=new Array();var $PNHIco=new Array();
          var $PNHIcoOn=new Array();)js");
  }
  w(uR"js(var $PPW=0;var $PPH=0;var $PSPnt='';var $PDir='';var $PMB=0;var $PSI='';var $PSE=new Object();
        var $PSEL=0;var $PSET=0;var $PSEH=0;var $PSEW=0;
        var $PBW=0;var $PBH=0;var $PAR=0;var $PAB=0;var $PAT=0;var $PSLA=0;var $PSTA=0;)js");
  // The Image variable is always declared, but its src is set only when the baked path is
  // non-empty, which is why HiI and DiI test src before using it.
  w.preloadImage(u"ExIS", u"PopupIcon");
  w.preloadImage(u"ExdIS", u"SelectedPopupIcon");
  if (w.isOpera()) w.preloadImage(u"BI", u"ClearPixelImage");
  // CTH is true when hide-on-mouse-out is off, which makes T start no hide timer.
  w(u"var $PCTH=${HideOnMouseOutOff};var $PXOff=0;var $PYOff=0;var $PFP=0;");
  if (!w.isMozilla()) w(u"var $PSH=false;");
  w(uR"js(var $PSTI=0;var $PSTMS=${ShowTimer};var $PZIC=1000;var $PISBI='${SelectedBackgroundImage}';
        var $PCBr=${SelectedBorder};)js");
  if (!w.isOpera()) w(u"var $PCM='BackCompat';if(document.compatMode)$PCM=document.compatMode;");
  if (s.shadows) w(u"var $PSdw=new Array();");
  if (s.effect != 0) w(u"var $PTS=0;var $PTL=0;var $PTTI='';var $PPR='';var $PSA=0;");
  if (s.effect >= 3) w(u"var $PSIP=0;var $PSS=0;");
  if (s.scrolling) {
    w(u"var $PScrTI=0;var $PScrS=0;var $PScrSID='';var $PScrSL=0;");
    w.preloadImage(u"ScrUE", u"ScrollUpEnabledImage");
    w.preloadImage(u"ScrUA", u"ScrollUpActiveImage");
    w.preloadImage(u"ScrDE", u"ScrollDownEnabledImage");
    w.preloadImage(u"ScrDA", u"ScrollDownActiveImage");
  }
}

}  // namespace pivora

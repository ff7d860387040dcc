// Item highlighting, one highlighted item per open level.
//
// IE reaches the highlight element and the expand icon through the item's
// caption cell and keeps every element of a highlighted item; Mozilla and
// Opera keep only the item id and look its elements up by id each time.
#include "generate/script/popup_runtime.h"

namespace pivora {
namespace {

// The element lookups at the start of HiI (and of DiI outside IE).
void writeItemElements(RuntimeWriter& w) {
  if (w.isIE()) {
    w(uR"js(var item=document.getElementById('$PItm'+id);if(!item)return;
          var cb=item.offsetParent?item.offsetParent.offsetParent:null;if(!cb)return;
          var ex=item.nextSibling?item.nextSibling.firstChild:null;)js");
  } else {
    w(uR"js(var item=document.getElementById('$PItm'+id);var cb=document.getElementById('$PCBr'+id);
          if(!item||!cb)return;var ex=document.getElementById('$PExIc'+id);)js");
  }
  w(u"var icoOn=document.getElementById('$PIcoOn'+id);var ico=document.getElementById('$PIco'+id);");
}

// The markup marks highlight elements that must keep their border with
// nobrdr 1 (IE) or 'null' (Mozilla, Opera).
constexpr std::u16string_view kKeepsBorder =
    u"(cb.getAttribute('$Pnobrdr')=='1'||cb.getAttribute('$Pnobrdr')=='null')";

}  // namespace

void writeHighlight(RuntimeWriter& w) {
  w(u"function $PHiI(id,l){");
  writeItemElements(w);
  // An SB attribute names the element's own selected image; empty or 'null'
  // means none. Without one the menu-wide selected image applies.
  w(uR"js(var bgco=false;var bgimg=false;
        try{bgco=item.getAttribute('$PSC');}catch(e){bgco=false;}
        try{bgimg=cb.getAttribute('$PSB');}catch(e){bgimg=false;}
        if(icoOn){if(ico)ico.style.display='none';icoOn.style.display='inline';}
        item.style.color='${SelectedTextColor}';
        cb.style.backgroundColor=bgco?bgco:'${SelectedColor}';
        if(bgimg!=null&&bgimg!==false){cb.style.backgroundImage=(bgimg==''||bgimg=='null')?'none':'url('+bgimg+')';}
        else{cb.style.backgroundImage=$PISBI?'url('+$PISBI+')':'none';}
        if(ex&&$PExdIS.src)ex.src=$PExdIS.src;
        if($PCBr==1&&!)js");
  w(kKeepsBorder);
  w(uR"js(){cb.style.borderWidth='1px';cb.style.padding='0px';}
        $PNHM(id,l);$PNH[l-1]=id;)js");
  if (w.isIE()) w(u"$PNHO[l-1]=item;$PNHCb[l-1]=cb;$PNHExIco[l-1]=ex;$PNHIco[l-1]=ico;$PNHIcoOn[l-1]=icoOn;");
  w(u"}");

  // NHM: a new item at level l restores the highlighted items from that
  // level up.
  w(uR"js(function $PNHM(id,l){
          if($PNH[l-1]!=id){
            for(var i=$PNH.length-1;i>=l-1;i--){)js");
  w(w.isIE() ? u"$PDiI($PNH[i],i);" : u"$PDiI($PNH[i]);");
  w(uR"js(    }
            if($PNH.length>l-1){$PNH.length=l-1;)js");
  if (w.isIE()) {
    w(u"$PNHO.length=l-1;$PNHCb.length=l-1;$PNHExIco.length=l-1;$PNHIco.length=l-1;$PNHIcoOn.length=l-1;");
  }
  w(u"}}}");

  // DiI gives an item back its normal colours, image and icons.
  if (w.isIE()) {
    w(uR"js(function $PDiI(id,count){
            var item=$PNHO[count];if(!item)return;
            var cb=$PNHCb[count];var ex=$PNHExIco[count];var ico=$PNHIco[count];var icoOn=$PNHIcoOn[count];)js");
  } else {
    w(w.isMozilla() ? u"function $PDiI(id,bgco){" : u"function $PDiI(id){");
    writeItemElements(w);
  }
  w(uR"js(if(icoOn){icoOn.style.display='none';if(ico)ico.style.display='inline';}
        item.style.color='${ItemColor}';
        var usc=item.getAttribute('$PUSC');cb.style.backgroundColor=usc?usc:'${BackgroundColor}';)js");
  // Opera repaints the element only when it is taken out of the layout once.
  if (w.isOpera()) w(u"cb.style.display='none';cb.style.display='';");
  w(uR"js(var bg=cb.getAttribute('$Pbg');cb.style.backgroundImage=(bg&&bg!='null')?'url('+bg+')':'${NoImage}';
        if(ex&&$PExIS.src)ex.src=$PExIS.src;
        if($PCBr==1&&!)js");
  w(kKeepsBorder);
  w(u"){cb.style.borderWidth='0px';cb.style.padding='1px';}}");
}

}  // namespace pivora

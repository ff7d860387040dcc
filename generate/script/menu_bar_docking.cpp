// The horizontal bar taken out of the page flow: it floats at Left, Top of
// the window (Flt follows the page's scroll), the visitor drags it by its
// handle, and dropped near the window's top or bottom edge it docks there
// at full width. A page-level docking script (`_qvds`), when present, is
// told of docking and keeps the stacking order of the docked bars.
//
// Window measures: IE reads the element of the rendering mode, Opera always
// document.body, Mozilla the window's own offsets and inner height.
#include "generate/script/popup_runtime.h"

namespace pivora {
namespace {

// Locals d (the measured element), sl, st (scroll left and top), cw and ch
// (client width and height).
void writeWindowMeasures(RuntimeWriter& w) {
  if (w.isOpera()) {
    w(u"var d=document.body;var sl=d.scrollLeft;var st=d.scrollTop;var cw=d.clientWidth;var ch=d.clientHeight;");
  } else if (w.isIE()) {
    w(uR"js(var d=($PCM=='BackCompat')?document.body:document.documentElement;
          var sl=d.scrollLeft;var st=d.scrollTop;var cw=d.clientWidth;var ch=d.clientHeight;)js");
  } else {
    // The window's height less a horizontal scroll bar.
    w(uR"js(var d=($PCM=='BackCompat')?document.body:document.documentElement;
          var sl=window.pageXOffset;var st=window.pageYOffset;var cw=d.clientWidth;var ch=window.innerHeight;)js");
    if (w.settings().docking) w(u"ch-=$PMHA();");
  }
}

// Locals ta and ba: room the docking script keeps free at the top and bottom.
void writeAdjustments(RuntimeWriter& w) { w(u"var ta=$PQVDS?_qvdsTop:0;var ba=$PQVDS?_qvdsBottom:0;"); }

// IE's overlay frame covers the bar's rectangle.
void writeOverlayFollows(RuntimeWriter& w) {
  if (!w.settings().overlayFrames) return;
  w(uR"js(var f=$PMBIFS;if(f.style){f.style.left=$PBsO.style.left;f.style.top=$PBsO.style.top;
          f.style.width=$PBsO.offsetWidth+'px';f.style.height=$PBsO.offsetHeight+'px';f.style.display='block';})js");
}

// Parameter list and the mouse position of the drag functions: Mozilla
// hands the event over, IE and Opera read window.event.
void writeDragFunction(RuntimeWriter& w, std::u16string_view name) {
  if (w.isMozilla()) {
    w(u"function $P" + std::u16string(name) + u"(e){");
  } else {
    w(u"function $P" + std::u16string(name) + u"(){var e=window.event;");
  }
}
std::u16string_view mouseX(RuntimeWriter& w) {
  return w.isMozilla() ? u"e.pageX" : (w.isOpera() ? u"e.x" : u"e.clientX");
}
std::u16string_view mouseY(RuntimeWriter& w) {
  return w.isMozilla() ? u"e.pageY" : (w.isOpera() ? u"e.y" : u"e.clientY");
}

void writePositioning(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  // Without the bar's markup on the page nothing is placed (and BsO keeps
  // no element, which Dock and Flt test).
  w(u"function $PMBP(){var b=document.getElementById('$PBtns');if(!b)return;$PBsO=b;");
  if (s.docking) w(u"$PDO=document.getElementById('$PDock');");
  if (w.isMozilla()) {
    w(u"$PBsO.style.left=($PLeft+window.pageXOffset)+'px';$PBsO.style.top=($PTop+window.pageYOffset)+'px';");
  } else {
    w(u"$PBsO.style.left=$PLeft+'px';$PBsO.style.top=$PTop+'px';");
  }
  w(u"$PNPI=false;");
  if (s.docking) {
    // The dock preview takes the bar's height; its dotted inner box fits in.
    w(u"if($PDO){$PDO.style.height=$PBsO.offsetHeight+'px';");
    if (w.isMozilla()) {
      w(u"var i=document.getElementById('$PDB');if(i)i.style.height=($PBsO.offsetHeight-4)+'px';}");
    } else if (w.isOpera()) {
      w(u"var i=document.all.$PIDk;if(i)i.style.height=($PBsO.offsetHeight-2)+'px';}");
    } else {
      w(u"var i=document.getElementById('$PIDk');if(i)i.style.height=($PBsO.offsetHeight-2)+'px';}");
    }
  }
  if (s.overlayFrames) w(u"var m=document.getElementById('$PMBIF');if(m)$PMBIFS=m;");
  writeOverlayFollows(w);
  w(u"}");
}

void writeDragging(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  const std::u16string x(mouseX(w));
  const std::u16string y(mouseY(w));

  // BDS: the handle is pressed; the document's mouse handlers follow the
  // drag until the button is released.
  writeDragFunction(w, u"BDS");
  w(u"if($PNPI)$PMBP();$PDg=true;$PDX=" + x + u";$PDY=" + y + u";");
  w(uR"js($PBC=document.body.style.cursor;document.body.style.cursor='move';$PBsO.style.cursor='move';
        $POMM=document.onmousemove;$POMU=document.onmouseup;document.onmousemove=$PBDg;document.onmouseup=$PBDE;)js");
  // Opera's mask keeps the page below from taking the mouse.
  if (w.isOpera()) {
    w(uR"js(var m=document.getElementById('$PDM');
          if(m){m.style.top=document.body.scrollTop+'px';m.style.display='block';})js");
  }
  // Bars of the docking script: the dragged one goes on top.
  w(uR"js(if($PQVDS){var a=_qvdsZIndexArray;if(!$PMBZ){a[a.length]=$PBsO.style;$PMBZ=true;}
          for(var i=0;i<a.length;i++)a[i].zIndex=(parseInt(a[i].zIndex)||0)-1;
          $PBsO.style.zIndex=_qvdsZIndex+1;)js");
  if (s.overlayFrames) w(u"if($PMBIFS.style)$PMBIFS.style.zIndex=50;");
  w(u"}");
  // No text selection or image drag starts from the handle.
  w(w.isMozilla() ? u"if(e.preventDefault)e.preventDefault();}" : u"e.returnValue=false;}");

  // BDg: the bar follows the mouse; near an edge the dock preview shows.
  writeDragFunction(w, u"BDg");
  w(u"if(!$PDg)return;");
  if (s.docking) w(u"if($PIsDock)$PUnDock();");
  writeWindowMeasures(w);
  w(u"var x=" + x + u";var y=" + y + u";");
  w(uR"js($PLeft+=x-$PDX;$PTop+=y-$PDY;$PDX=x;$PDY=y;
        $PBsO.style.left=($PLeft+sl)+'px';$PBsO.style.top=($PTop+st)+'px';)js");
  writeOverlayFollows(w);
  if (s.docking) {
    writeAdjustments(w);
    w(u"var top=$PBsO.offsetTop;var bottom=top+$PBsO.offsetHeight;");
    // Mozilla drops a bar dragged wholly out of the window.
    if (w.isMozilla()) w(u"if(bottom<st+5+ta||top>ch+st-ba){$PBDE(e);$PDD(false);return false;}");
    w(uR"js(if(top<5+st+ta){$PDS='top';$PDD(true);}
          else if(bottom>ch-(5-st)-ba){$PDS='bottom';$PDD(true);}
          else{$PDS='';$PDD(false);})js");
  }
  w(u"return false;}");

  // BDE: released; a bar released in a dock zone (or above the window) docks.
  writeDragFunction(w, u"BDE");
  w(uR"js(if(!$PDg)return;$PDg=false;
        document.body.style.cursor=$PBC;$PBsO.style.cursor='';document.onmousemove=$POMM;document.onmouseup=$POMU;)js");
  if (w.isOpera()) w(u"var m=document.getElementById('$PDM');if(m)m.style.display='none';");
  if (w.has(u"OnDragEnd")) {
    w(u"var MenuBarTop=parseInt($PBsO.style.top);var MenuBarLeft=parseInt($PBsO.style.left);${OnDragEnd}");
  }
  if (s.docking) w(u"if(" + y + u"<0)$PDS='top';if($PDS!='')$PDock();");
  w(u"}");
}

void writeDockAndUnDock(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  const QVPivora::Values& root = w.context().root.values();

  // Dock(location): full width at the window's top or bottom; the page's
  // padding makes room for the bar when asked to.
  w(u"function $PDock(location){if($PNPI)$PMBP();if(!$PBsO.style)return;if(location)$PDS=location;");
  writeWindowMeasures(w);
  writeAdjustments(w);
  w(uR"js(var h=(($PDO&&parseInt($PDO.style.height))||$PBsO.offsetHeight)-2;
        $PBsO.style.borderWidth='0px';$PLeft=0;$PBsO.style.left=sl+'px';)js");
  w(w.isIE() ? u"$PBsO.style.width=($PCM=='BackCompat')?'100%':(cw-2)+'px';" : u"$PBsO.style.width='100%';");
  w(u"$PDD(false);if($PDS=='top'){$PTop=ta;");
  if (s.dockPaddingAdjust) w(u"document.body.style.paddingTop=(h+ta)+'px';");
  w(u"if($PQVDS)_qvdsCoopDock('$P','top',h);}else if($PDS=='bottom'){$PTop=ch-$PBsO.offsetHeight-ba;");
  if (s.dockPaddingAdjust) w(u"document.body.style.paddingBottom=(h+ba)+'px';");
  w(u"if($PQVDS)_qvdsCoopDock('$P','bottom',h);}$PBsO.style.top=($PTop+st)+'px';$PIsDock=true;");
  writeOverlayFollows(w);
  if (w.has(u"OnDock")) w(u"var DockLocation=$PDS;var MenuBarHeight=h;${OnDock}");
  w(u"}");

  // UnDock: the bar gets its frame and own width back.
  w(u"function $PUnDock(){$PDD(true);$PBsO.style.borderWidth='1px';");
  if (w.isOpera()) {
    w(u"var t=$PBsO.firstChild?$PBsO.firstChild.firstChild:null;if(t)$PBsO.style.width=(t.offsetWidth+4)+'px';");
  } else if (w.isIE() && root.DocType != qvPivoraDocTypeXHTML10Transitional) {
    w(u"$PBsO.style.width='1px';");
  } else {
    w(u"$PBsO.style.width='auto';");
  }
  // Mozilla remembers the side it was docked at.
  w(w.isMozilla() ? u"$PIsDock=false;" : u"$PIsDock=false;$PDS='';");
  w(u"${OnUnDock}if($PQVDS){_qvdsCoopUnDock('$P');");
  if (s.dockPaddingAdjust) {
    w(uR"js(document.body.style.paddingTop=_qvdsTop+'px';document.body.style.paddingBottom=_qvdsBottom+'px';}
          else{document.body.style.paddingTop='0px';document.body.style.paddingBottom='0px';)js");
  }
  w(u"}}");

  // DD(state): the dotted preview where the bar would dock.
  w(u"function $PDD(state){var o=$PDO;if(!o||!o.style)return;if(!state){o.style.display='none';return;}");
  writeWindowMeasures(w);
  writeAdjustments(w);
  w(uR"js(o.style.display='block';o.style.left=sl+'px';
        if(document.documentElement.clientWidth)o.style.width=(cw-4)+'px';
        if($PDS=='bottom'){o.style.top=(st+ch-o.offsetHeight-ba)+'px';}else{o.style.top=(st+ta)+'px';}})js");

  // MHA: the height Mozilla's horizontal scroll bar takes from the window.
  if (w.isMozilla()) {
    w(uR"js(function $PMHA(){var d=($PCM=='BackCompat')?document.body:document.documentElement;
            return(d.scrollWidth!=d.clientWidth)?16:0;})js");
  }
}

void writeFloating(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  // Flt: the bar keeps its place in the window while the page scrolls.
  w(u"function $PFlt(){if($PNPI||!$PBsO.style)return;");
  writeWindowMeasures(w);
  w(u"$PBsO.style.top=($PTop+st)+'px';$PBsO.style.left=($PLeft+sl)+'px';");
  if (s.overlayFrames) {
    // The frame catches up once the scrolling has paused.
    w(uR"js(if($PMBIFS.style){$PMBIFS.style.display='none';clearTimeout($PMBIFT);
            $PMBIFT=setTimeout(function(){)js");
    writeOverlayFollows(w);
    w(u"},100);}");
  }
  w(u"}");
  if (!s.docking) return;

  // Resize: a docked bar follows the window's width or bottom edge.
  w(u"function $PResize(){if($PNPI)return;");
  if (w.isIE()) {
    w(uR"js(if($PIsDock&&$PDS=='top'&&$PCM!='BackCompat')
            $PBsO.style.width=(document.documentElement.clientWidth-2)+'px';)js");
  }
  w(u"if($PQVDS){_qvdsCoopResize();}else if($PIsDock&&$PDS=='bottom'){$PDock('bottom');}}");
}

}  // namespace

void writeDocking(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (!s.menuBar || !(s.dragging || s.docking)) return;
  writePositioning(w);
  if (s.dragging) writeDragging(w);
  if (s.docking) writeDockAndUnDock(w);
  writeFloating(w);
}

}  // namespace pivora

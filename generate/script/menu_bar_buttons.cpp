// The menu bar's buttons: their three looks (at rest, hovered, pressed), the
// tab strip's current button, and the events the bar markup calls. A button
// that is pressed opens its group below it (horizontal bar) or beside it
// (vertical bar); while a group is open from the bar, entering another
// button switches to that button's group.
#include <string>

#include "generate/script/popup_runtime.h"

namespace pivora {
namespace {

// One look of a button: the names of its edge, background and text colours
// in the writer's table (the paddings follow in each function).
struct Look {
  std::u16string_view function;
  std::u16string_view highlight, shadow, background, text;
};

// "${Name}" of the writer's table, for templates put together here.
std::u16string value(std::u16string_view name) { return u"${" + std::u16string(name) + u"}"; }

void writeLookStart(RuntimeWriter& w, const Look& look) {
  const RuntimeSettings& s = w.settings();
  w(u"function $P" + std::u16string(look.function) +
    u"(id){var b=document.getElementById(id);if(!b)return;var obj=b.style;");
  // Opera repaints a row's cell only when it is taken out of the layout once.
  if (w.isOpera() && !s.verticalBar && look.function != u"BSu") w(u"obj.display='none';obj.display='';");
  const std::u16string highlight = value(look.highlight);
  const std::u16string shadow = value(look.shadow);
  w(u"obj.borderTopColor='" + highlight + u"';obj.borderLeftColor='" + highlight + u"';obj.borderBottomColor='" +
    shadow + u"';obj.borderRightColor='" + shadow + u"';obj.backgroundColor='" + value(look.background) + u"';");
  // A vertical button carries its caption in a cell of its own.
  if (s.verticalBar) {
    w(u"var c=document.getElementById(id+'Caption');if(c)c.style.color='" + value(look.text) + u"';");
  } else {
    w(u"obj.color='" + value(look.text) + u"';");
  }
}

}  // namespace

void writeMenuBarState(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (!s.menuBar) return;
  w(u"var $PBCS=false;var $PCBI='';");
  if (s.verticalBar) return;
  w(u"var $PBsO=new Object();var $PNPI=true;");
  if (s.dragging) w(u"var $PDg=false;var $PDX=0;var $PDY=0;var $PBC='';var $POMM=null;var $POMU=null;");
  if (s.docking) w(u"var $PDO=new Object();var $PIsDock=false;var $PDS='';");
  w(u"var $PTop=${AbsoluteTop};var $PLeft=${AbsoluteLeft};var $PMBIFS=new Object();var $PMBIFT='';");
}

void writeTabStrip(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (!s.menuBar || !s.tabStrip) return;
  // The current tab keeps its pressed look while the pointer passes over it.
  w(uR"js(function $PBDX(id){if($PCBI!=''&&$PCBI!=id)$PBN($PCBI);$PCBI=id;}
        function $PBSX(id,gid){if(id!=$PCBI)$PBR(id);}
        function $PBUX(id){if(id!=$PCBI)$PBN(id);})js");
}

void writeButtons(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (!s.menuBar) return;

  // BD: press a button and open its group against it.
  w(u"function $PBD(id,gid){");
  if (s.tabStrip) w(u"if($PCBI!=''&&$PCBI!=id)$PBN($PCBI);");
  w(u"$PCBI=id;$PBSu(id);if(gid){");
  if (s.verticalBar) {
    w(w.isMozilla() ? u"$PShow(gid,id,'right',-2,1);" : u"$PShow(gid,id,'right',-1,1);");
  } else if (s.laterXhtml) {
    // IE8 to IE10 in XHTML place the group exactly under the button.
    w(s.docking ? u"$PShow(gid,id,'below');" : u"$PShow(gid,id,'below',0,${BarBorderSizeLess2});");
  } else if (s.docking) {
    w(u"if($PIsDock){$PShow(gid,id,'below',1,1);}else{$PShow(gid,id,'below',2,2);}");
  } else {
    w(u"$PShow(gid,id,'below',2,${BarBorderSize});");
  }
  w(u"}}");

  // BSe and BUS: entering and leaving a button.
  w(uR"js(function $PBSe(id,gid){
          if(!$PBCS){$PBR(id);}
          else{if($PCBI!=''&&$PCBI!=id)$PBN($PCBI);clearTimeout($PTI);$PBD(id,gid);}}
        function $PBUS(id){if(!$PBCS){$PBN(id);})js");
  if (s.hideOnMouseOut) w(u"else{$PHide();}");
  w(u"}");

  // The looks. IE and Opera draw the 1-pixel edges only on hover and press
  // (the button at rest pads by one pixel more instead); Mozilla keeps the
  // edges and colours them like the bar.
  const bool borderWidths = s.buttonBorders && !w.isMozilla();
  writeLookStart(w, {u"BR", u"HoverHighlightColor", u"HoverShadowColor", u"HoverColor", u"HoverTextColor"});
  w(uR"js(obj.paddingTop='${PaddingTop}px';obj.paddingBottom='${PaddingBottom}px';
        obj.paddingLeft='${PaddingLeft}px';obj.paddingRight='${PaddingRight}px';)js");
  if (borderWidths) w(u"obj.borderWidth='1px';");
  w(u"}");

  writeLookStart(w, {u"BSu", u"PressedHighlightColor", u"PressedShadowColor", u"PressedColor", u"PressedTextColor"});
  if (s.pressedShiftsDown) w(u"obj.paddingTop='${PressedPaddingTop}px';obj.paddingBottom='${PressedPaddingBottom}px';");
  if (s.pressedShiftsRight) {
    w(u"obj.paddingLeft='${PressedPaddingLeft}px';obj.paddingRight='${PressedPaddingRight}px';");
  }
  if (borderWidths) w(u"obj.borderWidth='1px';");
  w(u"}");

  if (w.isMozilla()) {
    writeLookStart(w, {u"BN", u"BarEdgeColor", u"BarEdgeColor", u"BarBackgroundColor", u"ButtonColor"});
  } else {
    writeLookStart(w, {u"BN", u"BarBackgroundColor", u"BarBackgroundColor", u"BarBackgroundColor", u"ButtonColor"});
  }
  w(uR"js(obj.paddingTop='${RestPaddingTop}px';obj.paddingBottom='${RestPaddingBottom}px';
        obj.paddingLeft='${RestPaddingLeft}px';obj.paddingRight='${RestPaddingRight}px';)js");
  if (borderWidths) w(u"obj.borderWidth='0px';");
  w(u"}");
}

}  // namespace pivora

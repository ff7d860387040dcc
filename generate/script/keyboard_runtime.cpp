// Keyboard navigation of the menu bar. The accessor key (AccessorKeyCode
// with the AccessorModifier keys) switches navigation on and off; while it
// is on, the arrow keys move along the bar and through the open groups,
// Enter presses a button or follows an item and Escape leaves.
//
// The keyboard selects a button or an item through its own mouse handlers
// (onmouseover, onmouseout), so it looks and behaves as under the mouse.
// Items are the elements with a KN attribute (0: selectable); the items of
// one level are the children of one element. knGII and knSIO hold the
// selected item's index and element for each level entered.
#include <string>

#include "generate/script/popup_runtime.h"

namespace pivora {
namespace {

// The modifier keys the accessor needs, as a condition on the event `e`.
std::u16string modifierCondition(std::int32_t modifier) {
  const bool ctrl = modifier == 2 || modifier == 4 || modifier == 5 || modifier == 7;
  const bool alt = modifier == 1 || modifier == 4 || modifier == 5 || modifier == 6;
  const bool shift = modifier == 3 || modifier == 5 || modifier == 6 || modifier == 7;
  if (modifier == 0) return u"&&!e.ctrlKey&&!e.altKey&&!e.shiftKey";
  std::u16string condition;
  if (ctrl) condition += u"&&e.ctrlKey";
  if (alt) condition += u"&&e.altKey";
  if (shift) condition += u"&&e.shiftKey";
  return condition;
}

void writeState(RuntimeWriter& w) {
  w(uR"js(var $PknKA=${AccessorKeyCode};var $PknMBO=new Object();var $PknMBI=-1;var $PknMBC=0;var $PknSMBO=null;
        var $PknSIO=new Array();var $PknGII=new Array();var $PknGIC=0;var $PknTST=0;var $PknMM=0;)js");
}

// Starting and ending navigation, and moving along the bar.
void writeBarMoves(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  // The drag handle's cells and the closing filler cell share the buttons'
  // row on a horizontal bar.
  const bool handle = s.dragging;
  w(u"function $PknSMBN(){$PknMBO=document.getElementById('$PBtns');if(!$PknMBO)return;var o=$PknMBO;");
  w(u"while(o&&o.className!='$PBtn'){");
  if (handle) {
    w(u"if(o.className=='$PHdl'){o=o.parentNode.nextSibling?o.parentNode.nextSibling.nextSibling:null;break;}");
  }
  w(u"o=o.firstChild;}if(!o||o.className!='$PBtn')return;");
  w(u"$PknSMBO=o;$PknMM=0;$PknTST=$PSTMS;$PSTMS=0;");
  if (s.verticalBar) {
    w(u"$PknMBC=o.parentNode.childNodes.length;");
  } else {
    w(handle ? u"$PknMBC=o.parentNode.childNodes.length-3;" : u"$PknMBC=o.parentNode.childNodes.length-1;");
  }
  if (!w.isIE()) {
    w(u"document.addEventListener('keypress',$PknCE,true);document.addEventListener('keyup',$PknCE,true);");
  }
  w(u"if(o.onmouseover)o.onmouseover();$PknMBI=0;}");

  w(uR"js(function $PknEMBN(){if(!$PknSMBO)return;
          if($PknSMBO.onmouseout)$PknSMBO.onmouseout();$PHideNow();
          $PknMBI=-1;$PknGIC=0;$PknGII=new Array();$PknSIO=new Array();$PknMM=0;$PSTMS=$PknTST;})js");

  // Next and previous button, wrapping around at the ends.
  const std::u16string first = handle ? u"2" : u"0";
  const std::u16string last = handle ? u"$PknMBC+1" : u"$PknMBC-1";
  w(u"function $PknNMBB(index){var o=$PknSMBO;var n=o.nextSibling;");
  w(u"if(index>=$PknMBC||!n||n.className!='$PBtn'){n=o.parentNode.childNodes[" + first + u"];index=0;}");
  w(uR"js(if(o.onmouseout)o.onmouseout();if(n.onmouseover)n.onmouseover();$PknSMBO=n;$PknMBI=index;}
        function $PknPMBB(index){var o=$PknSMBO;var n=o.previousSibling;)js");
  w(u"if(index<0||!n||n.className!='$PBtn'){n=o.parentNode.childNodes[" + last + u"];index=$PknMBC-1;}");
  w(u"if(o.onmouseout)o.onmouseout();if(n.onmouseover)n.onmouseover();$PknSMBO=n;$PknMBI=index;}");
}

// Moving into, within and out of the open groups.
void writeGroupMoves(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  // knSGN(index,startpos): enter level index+1 at its first or last item.
  w(uR"js(function $PknSGN(index,startpos){
          var o=document.getElementById('$PPop'+$PPI[index]);
          while(o&&(!o.getAttribute||o.getAttribute('$PKN')==null))o=o.firstChild;
          if(!o)return;
          $PknMM=1;if(index==0)$PBSu($PknSMBO.id);
          var list=o.parentNode.childNodes;$PknGIC=list.length-1;var i;
          if(startpos=='last'){i=$PknGIC;while(i>0&&list[i].getAttribute('$PKN')!='0')i--;}
          else{i=0;while(i<$PknGIC&&list[i].getAttribute('$PKN')!='0')i++;}
          $PknGII.length=index;$PknSIO.length=index;$PknGII[index]=i;$PknSIO[index]=list[i];
          if(list[i].onmouseover)list[i].onmouseover();})js");

  // knNGI, knPGI: the next or previous selectable item of the current
  // level. Past the end, the first level of a horizontal bar hands back to
  // the bar; other levels wrap around.
  const std::u16string_view back = s.verticalBar ? u"" : u"if(l==0){$PknRMBN();return;}";
  w(uR"js(function $PknNGI(index){var l=$PknGII.length-1;if(l<0)return;var list=$PknSIO[l].parentNode.childNodes;
          while(index<=$PknGIC&&list[index].getAttribute('$PKN')!='0')index++;
          if(index>$PknGIC){)js");
  w(back);
  w(uR"js(index=0;while(index<$PknGIC&&list[index].getAttribute('$PKN')!='0')index++;}
          $PknGII[l]=index;$PknSIO[l]=list[index];if(list[index].onmouseover)list[index].onmouseover();}
        function $PknPGI(index){var l=$PknGII.length-1;if(l<0)return;var list=$PknSIO[l].parentNode.childNodes;
          while(index>=0&&list[index].getAttribute('$PKN')!='0')index--;
          if(index<0){)js");
  w(back);
  w(uR"js(index=$PknGIC;while(index>0&&list[index].getAttribute('$PKN')!='0')index--;}
          $PknGII[l]=index;$PknSIO[l]=list[index];if(list[index].onmouseover)list[index].onmouseover();})js");

  // knRGN: back to the level below; the item left behind loses its highlight.
  w(uR"js(function $PknRGN(){var l=$PknGII.length-1;if(l<1)return;
          $PNHM('space',l+1);$PknGII.length=l;$PknSIO.length=l;
          $PknGIC=$PknSIO[l-1].parentNode.childNodes.length-1;})js");

  // knRMBN(direction): back to the bar, on to the next or previous button.
  w(uR"js(function $PknRMBN(direction){$PknMM=0;$PknGII=new Array();$PknSIO=new Array();
          if(direction=='increase'){$PknNMBB($PknMBI+1);}
          else if(direction=='decrease'){$PknPMBB($PknMBI-1);}
          else{$PNHM('space',1);$PBR($PknSMBO.id);}})js");
}

void writeKeyHandler(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  const bool ie = w.isIE();
  const std::u16string cancel = ie ? u"e.returnValue=false;return false;" : u"$PknCE(e);return false;";
  if (!ie) w(u"function $PknCE(e){e.preventDefault();e.stopPropagation();}");

  if (ie) {
    w(u"function $PknKD(){var e=window.event;");
  } else {
    // Keys that were held back while navigating go to the page again.
    w(uR"js(function $PknKD(e){
            if($PknMBI<0){document.removeEventListener('keypress',$PknCE,true);
              document.removeEventListener('keyup',$PknCE,true);})js");
  }
  w(u"var k=e.keyCode;if(k==$PknKA" + modifierCondition(s.accessorModifier) +
    u"){if($PknMBI==-1){$PknSMBN();}else{$PknEMBN();}" + cancel + u"}");
  w(u"if($PknMBI<0)return true;var open=$PPI.length;var lv=$PknGII.length;");

  // Enter presses the button (its mouse-down and click actions) or follows
  // the selected item.
  w(uR"js(if(k==13){
          if($PknMM==0){var b=$PknSMBO;if(b.onmousedown)b.onmousedown();if(b.onclick)b.onclick();)js");
  if (!s.verticalBar) w(u"if(!$PBCS)$PknEMBN();");
  w(u"}else{var o=$PknSIO[lv-1];");
  w(ie ? u"if(o)o.click();" : u"if(o&&o.onclick)o.onclick();");
  w(u"$PknEMBN();}}else if(k==27){$PknEMBN();}");

  if (s.verticalBar) {
    // Groups open beside a vertical bar: right goes deeper, up and down move
    // along the bar or within a group.
    w(uR"js(else if(k==39){
            if($PknMM==0){if($PBCS)$PknSGN(0,'first');}
            else if(open>lv){$PknSGN(lv,'first');}
            else if(open==1){$PknRMBN();}
            else{$PknRGN();}}
          else if(k==37){
            if($PknMM==0){if($PBCS)$PknSGN(0,'first');}
            else if(lv==1){$PknRMBN();}
            else if($PBCS){$PknRGN();}}
          else if(k==40){if($PknMM==0){$PknNMBB($PknMBI+1);}else{$PknNGI($PknGII[lv-1]+1);}}
          else if(k==38){if($PknMM==0){$PknPMBB($PknMBI-1);}else{$PknPGI($PknGII[lv-1]-1);}})js");
  } else {
    // Groups open below a horizontal bar: left and right move along the bar
    // (from the deepest level too), up and down go into a group.
    w(uR"js(else if(k==39){
            if($PknMM==0){$PknNMBB($PknMBI+1);}
            else if(lv>=open){$PknRMBN('increase');}
            else{$PknSGN(lv,'first');}}
          else if(k==37){
            if($PknMM==0){$PknPMBB($PknMBI-1);}
            else if(lv==1){$PknRMBN('decrease');}
            else{$PknRGN();}}
          else if(k==40){if($PknMM==0){if($PBCS)$PknSGN(0,'first');}else{$PknNGI($PknGII[lv-1]+1);}}
          else if(k==38){if($PknMM==0){if($PBCS)$PknSGN(0,'last');}else{$PknPGI($PknGII[lv-1]-1);}})js");
  }
  w(u"else{return true;}" + cancel + u"}");
  w(ie ? u"document.attachEvent('onkeydown',$PknKD);" : u"document.addEventListener('keydown',$PknKD,true);");
}

}  // namespace

void writeKeyboard(RuntimeWriter& w) {
  const RuntimeSettings& s = w.settings();
  if (!s.menuBar || !s.keyboard) return;
  writeState(w);
  writeBarMoves(w);
  writeGroupMoves(w);
  writeKeyHandler(w);
}

}  // namespace pivora

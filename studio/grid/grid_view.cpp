/*
 * Puts a PropertyGrid on screen: each grid row becomes a list item drawn by RowPainter, and one
 * shared line edit is laid over the value cell of the selected row. Edited text reaches the model
 * only through commitPending, which row changes, tree changes, list choices, picker results,
 * resets and focus loss call first. A rejection puts the stored text back and, where a selection
 * change caused it, restores the old selection. The busy_ flag marks list refills and commits so
 * the signal handlers and commitPending ignore the changes these cause themselves. Keys and clicks
 * on the list, its viewport and the edit arrive through eventFilter.
 */
#include "studio/grid/grid_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>

namespace pivora::studio::grid {

namespace {

constexpr int kHelpContextRole = Qt::UserRole + 1;  // read by the studio's help command
// Width of the colour swatch; placeEditor shifts the edit right by this plus 4 so the edit leaves
// the swatch RowPainter draws uncovered.
constexpr int kSwatchWidth = 13;
// Pixel height budget for the drop-down; openList divides it by the row height, so 17-pixel rows
// give 133 / 17 = 7 visible items.
constexpr int kListHeight = 133;
// Applied to the whole HTML string, markup included, after the name and description are escaped.
constexpr int kDescriptionLimit = 1024;

// qs and us convert between the grid's UTF-16 strings and QString.
QString qs(const std::u16string& text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
std::u16string us(const QString& text) { return text.toStdU16String(); }

QFont boldOf(QFont font) {
  font.setBold(true);
  return font;
}

// Empty, "inherited" and "ffffffff" draw in the window colour.
QColor swatchColor(const QString& value, const QPalette& palette) {
  const QString lower = value.trimmed().toLower();
  if (lower.isEmpty() || lower == QLatin1String("inherited") || lower == QLatin1String("ffffffff"))
    return palette.color(QPalette::Base);
  // Text QColor cannot parse falls back to the same Base colour as the empty cases.
  const QColor parsed = QColor::fromString(lower);
  return parsed.isValid() ? parsed : palette.color(QPalette::Base);
}

}  // namespace

// Draws one grid row: header or name and value columns, with grid lines.
class RowPainter final : public QStyledItemDelegate {
 public:
  // Reads the rows and the name width from the view at paint time, so it draws what the grid holds
  // now, not the item text.
  RowPainter(GridView& view, const ui::AppSettings& settings, QObject* parent)
      : QStyledItemDelegate(parent), view_(view), settings_(settings) {}

  // Every row, header or property, is the font's line height plus 3 pixels tall.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), QFontMetrics(option.font).height() + 3};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto& rows = view_.grid().rows();
    // Items and grid rows are matched by index; an item past the rows draws nothing.
    if (index.row() < 0 || static_cast<std::size_t>(index.row()) >= rows.size()) return;
    const PropertyRow& row = rows[static_cast<std::size_t>(index.row())];
    const QPalette& pal = option.palette;
    const QRect r = option.rect;
    // The categorized view has a 16-pixel gutter; split is the x of the line between the name and
    // value columns, and valueCell starts one pixel right of it.
    const int indent = view_.grid().options().categorized ? 16 : 0;
    const int split = r.left() + indent + view_.nameWidth();
    p->save();
    p->setPen(pal.color(QPalette::Button));
    if (row.isHeader()) {
      p->fillRect(r, pal.color(QPalette::Button));
      // A 9-by-9 box centred on the row; the minus is always drawn and the vertical stroke is
      // added only while the category's bit is set in collapsed, turning it into a plus.
      const QRect box(r.left() + 3, r.center().y() - 4, 9, 9);
      p->setPen(pal.color(QPalette::Dark));
      p->fillRect(box, pal.color(QPalette::Base));
      p->drawRect(box.adjusted(0, 0, -1, -1));
      p->setPen(pal.color(QPalette::Text));
      p->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
      if (view_.grid().options().collapsed & row.categoryBit)
        p->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
      p->setFont(boldOf(option.font));
      p->drawText(r.adjusted(indent + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, qs(row.name));
      p->restore();
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QRect nameCell(r.left() + indent, r.top(), split - r.left() - indent, r.height());
    const QRect valueCell(split + 1, r.top(), r.right() - split, r.height());
    p->fillRect(r, pal.color(QPalette::Base));
    if (indent) p->fillRect(QRect(r.left(), r.top(), indent, r.height()), pal.color(QPalette::Button));
    p->fillRect(nameCell, pal.color(selected ? QPalette::Highlight : QPalette::Base));
    // Rows the grid marked kNotApplicable keep their layout and only change to the Dark text
    // colour.
    const bool greyed = row.kind == kNotApplicable;
    p->setPen(greyed ? pal.color(QPalette::Dark) : pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    p->setFont(option.font);
    p->drawText(nameCell.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, qs(row.name));
    // The dot sits at the right end of the name cell; fillList widens nameWidth by 16 for such
    // rows so the dot does not cover the name.
    if (settings_.on(ui::Switch::MarkRecentlyAdded) && row.recentlyAdded) {
      const QRect mark(nameCell.right() - 9, nameCell.center().y() - 3, 6, 6);
      p->setBrush(pal.color(QPalette::Highlight).darker(120));
      p->setPen(Qt::NoPen);
      p->drawEllipse(mark);
      p->setBrush(Qt::NoBrush);
    }
    QRect text = valueCell.adjusted(2, 0, 0, 0);
    if (row.editorKind == kColor) {
      const QRect swatch(valueCell.left() + 2, valueCell.top() + 2, kSwatchWidth, valueCell.height() - 5);
      p->fillRect(swatch, swatchColor(qs(row.value), pal));
      p->setPen(pal.color(QPalette::Text));
      p->drawRect(swatch);
      text.setLeft(swatch.right() + 4);
    }
    QFont valueFont = option.font;
    if (settings_.on(ui::Switch::BoldNonDefault) && row.differsFromDefault()) valueFont.setBold(true);
    p->setFont(valueFont);
    p->setPen(greyed ? pal.color(QPalette::Dark) : pal.color(QPalette::Text));
    p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, qs(row.value));
    // A square at the row's right end, drawn only on the selected row: "..." for browser kinds, a
    // down triangle otherwise. placeEditor trims the same square from the edit and onListMouse
    // treats presses there as button presses.
    if (selected && hasButton(row.kind)) {
      const QRect button(r.right() - r.height() + 1, r.top(), r.height(), r.height() - 1);
      p->fillRect(button, pal.color(QPalette::Button));
      p->setPen(pal.color(QPalette::ButtonText));
      p->drawText(button, Qt::AlignCenter, isBrowser(row.kind) ? QStringLiteral("...") : QStringLiteral("\u25BE"));
    }
    p->setPen(pal.color(QPalette::Button));
    // Grid lines: the row's bottom edge after the gutter, the column split and, in categorized
    // view, the gutter's edge.
    p->drawLine(r.left() + indent, r.bottom(), r.right(), r.bottom());
    p->drawLine(split, r.top(), split, r.bottom());
    if (indent) p->drawLine(r.left() + indent - 1, r.top(), r.left() + indent - 1, r.bottom());
    p->restore();
  }

 private:
  GridView& view_;
  const ui::AppSettings& settings_;
};

GridView::GridView(const GridWidgets& widgets, ui::AppSettings& settings, GridHooks hooks)
    : w_(widgets), settings_(settings), hooks_(std::move(hooks)) {
  // List item n must stay grid row n: every handler indexes grid_.rows() with the list row.
  w_.list->setSortingEnabled(false);  // the rows come sorted
  w_.list->setItemDelegate(new RowPainter(*this, settings_, w_.list));
  w_.list->setSelectionMode(QAbstractItemView::SingleSelection);
  w_.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  w_.list->installEventFilter(this);
  w_.list->viewport()->installEventFilter(this);
  w_.edit->installEventFilter(this);
  w_.dropDown->hide();
  // The popup window is watched so that the combo box itself is hidden when its list closes; see
  // eventFilter.
  w_.dropDown->view()->window()->installEventFilter(this);
  w_.description->setReadOnly(true);

  // Installed families are read once; fontFamilyList filters, sorts and caps them for kFontFamily
  // rows.
  QStringList families = QFontDatabase::families();
  std::vector<std::u16string> names;
  for (const QString& f : families) names.push_back(us(f));
  grid_.setFontFamilies(fontFamilyList(std::move(names)));

  // A selection change first commits the old row; on rejection the list is moved back to shownRow_
  // with its signals blocked, so this handler does not run again.
  connect(w_.list, &QListWidget::currentRowChanged, this, [this](int row) {
    if (busy_ || row == shownRow_) return;
    if (!commitPending()) {
      const QSignalBlocker block(w_.list);
      w_.list->setCurrentRow(shownRow_);
      return;
    }
    showRow();
  });
  // The value edit follows its row when the list scrolls.
  connect(w_.list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditor(); });
  connect(w_.dropDown, &QComboBox::activated, this, [this](int index) { chooseFromList(index); });
  // Tab index 1 selects the categorized view; any other tab gives the flat list.
  if (w_.tabs)
    connect(w_.tabs, &QTabBar::currentChanged, this, [this](int tab) { setCategorized(tab == 1); });
}

void GridView::followTree(QTreeWidget* tree) {
  tree_ = tree;
  connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
    // setCurrentItem(before) below fires this signal again; restoring_ makes that call a no-op.
    if (restoring_) return;
    if (!commitPending()) {
      // The rejected value keeps the node that owns it selected.
      restoring_ = true;
      tree_->setCurrentItem(before);
      restoring_ = false;
      return;
    }
    // With no node or no objectOf hook the grid is shown empty.
    show(now && hooks_.objectOf ? hooks_.objectOf(now) : nullptr);
  });
}

void GridView::showCurrentNode() {
  QTreeWidgetItem* item = tree_ ? tree_->currentItem() : nullptr;
  show(item && hooks_.objectOf ? hooks_.objectOf(item) : nullptr);
}

void GridView::show(IDispatch* object) {
  // Options are refreshed from the settings on each show, so switches changed elsewhere apply to
  // the next object.
  grid_.options().categorized = settings_.categorized != 0;
  grid_.options().collapsed = settings_.collapsed;
  grid_.options().disableNonApplicable = settings_.on(ui::Switch::DisableNonApplicable);
  grid_.show(object, hooks_.root ? hooks_.root() : nullptr);
  fillList();
  selectRow(0);
}

void GridView::rebuild(int keepRow) {
  grid_.options().disableNonApplicable = settings_.on(ui::Switch::DisableNonApplicable);
  // indexAt(1,1) is the item at the top of the viewport, -1 when the list is empty; top 0 needs no
  // scroll.
  const int top = w_.list->indexAt(QPoint(1, 1)).row();
  grid_.rebuild();
  fillList();
  if (top > 0 && top < w_.list->count()) w_.list->scrollToItem(w_.list->item(top), QAbstractItemView::PositionAtTop);
  // keepRow is clamped to the new item count: keepRow 12 with 8 items selects row 7, and an empty
  // list gives 0.
  selectRow(std::clamp(keepRow, 0, std::max(0, w_.list->count() - 1)));
}

void GridView::fillList() {
  // busy_ keeps currentRowChanged out while items are replaced. Resetting shownRow_ stops edit
  // text that belonged to the old rows from being committed against the new ones.
  busy_ = true;
  w_.list->clear();
  shownRow_ = -1;
  const bool mark = settings_.on(ui::Switch::MarkRecentlyAdded);
  const QFontMetrics normal(w_.list->font());
  const QFontMetrics bold(boldOf(w_.list->font()));
  // The name column is the widest name plus 3 pixels, never below 60, with headers measured in
  // bold and a recent mark adding 16: names 52 and 71 pixels wide give 74.
  nameWidth_ = 60;
  indent_ = grid_.options().categorized ? 16 : 0;
  for (const PropertyRow& row : grid_.rows()) {
    auto* item = new QListWidgetItem(qs(row.name), w_.list);
    if (!row.isHeader()) item->setData(kHelpContextRole, row.helpContext);
    const int width = (row.isHeader() ? bold : normal).horizontalAdvance(qs(row.name)) + 3 +
                      (mark && row.recentlyAdded ? 16 : 0);
    nameWidth_ = std::max(nameWidth_, width);
  }
  busy_ = false;
}

const PropertyRow* GridView::current() const {
  // Null when no row is shown or the index is past the rows.
  if (shownRow_ < 0 || static_cast<std::size_t>(shownRow_) >= grid_.rows().size()) return nullptr;
  return &grid_.rows()[static_cast<std::size_t>(shownRow_)];
}

int GridView::selectedRow() const { return shownRow_; }

void GridView::selectRow(int row) {
  // Row -1 clears the selection without committing; otherwise a rejected commit keeps the current
  // row. The list change runs under busy_, so showRow runs once, here, and not again from the
  // handler.
  if (row >= 0 && !commitPending()) return;
  busy_ = true;
  w_.list->setCurrentRow(row);
  busy_ = false;
  showRow();
}

void GridView::showRow() {
  // Reloading the edit from the stored value drops any uncommitted text, which is how Escape
  // undoes typing.
  shownRow_ = w_.list->currentRow();
  const PropertyRow* row = current();
  showDescription(row);
  if (!row || row->isHeader()) {
    w_.edit->hide();
    return;
  }
  w_.edit->setText(qs(row->value));
  w_.edit->setReadOnly(isReadOnly(row->kind));
  QFont font = w_.list->font();
  font.setBold(settings_.on(ui::Switch::BoldNonDefault) && row->differsFromDefault());
  w_.edit->setFont(font);
  QPalette palette = w_.edit->palette();
  // Greyed rows get the same Dark text colour in the edit as RowPainter uses.
  palette.setColor(QPalette::Text, w_.list->palette().color(row->kind == kNotApplicable ? QPalette::Dark : QPalette::Text));
  w_.edit->setPalette(palette);
  placeEditor();
}

void GridView::showDescription(const PropertyRow* row) {
  if (!row) {
    w_.description->clear();
    return;
  }
  QString html = QStringLiteral("<div style=\"font-family: Tahoma; font-size: 8pt\"><b>%1</b><br>%2</div>")
                     .arg(qs(row->name).toHtmlEscaped(), qs(row->description).toHtmlEscaped());
  w_.description->setHtml(html.left(kDescriptionLimit));
}

QRect GridView::valueCell(int row) const {
  QListWidgetItem* item = w_.list->item(row);
  if (!item) return {};
  const QRect r = w_.list->visualItemRect(item);
  // Matches the painter's split plus one; the width is clamped at 0 when the list is narrower than
  // the name column, and a row with no item gives an empty rect.
  const int left = r.left() + indent_ + nameWidth_ + 1;
  return {left, r.top(), std::max(0, r.right() - left), r.height()};
}

void GridView::placeEditor() {
  const PropertyRow* row = current();
  if (!row || row->isHeader()) {
    w_.edit->hide();
    return;
  }
  QRect cell = valueCell(shownRow_);
  // Hidden once the row scrolls out of the viewport, so the edit never floats over other widgets.
  if (cell.isEmpty() || cell.bottom() < 0 || cell.top() > w_.list->viewport()->height()) {
    w_.edit->hide();
    return;
  }
  // Leaves the swatch and the button square visible: a 200-pixel cell 17 pixels high on a colour
  // row with a button keeps 200 - 17 - 17 = 166 pixels, and the edit gets 164.
  if (row->editorKind == kColor) cell.setLeft(cell.left() + kSwatchWidth + 4);
  if (hasButton(row->kind)) cell.setRight(cell.right() - cell.height());
  // mapTo needs the edit's parent to be an ancestor of the list viewport.
  const QPoint at = w_.list->viewport()->mapTo(w_.edit->parentWidget(), cell.topLeft());
  w_.edit->setGeometry(QRect(at + QPoint(2, 1), QSize(cell.width() - 2, cell.height() - 2)));
  w_.edit->setFrame(false);
  w_.edit->show();
  w_.edit->raise();
}

bool GridView::commitPending() {
  // Returns true with nothing to do while busy_, with no row or a header, or when the text equals
  // the stored value, so callers can call it freely. That stored value is what decides, so an
  // unchanged edit never reaches the grid.
  if (busy_) return true;
  const PropertyRow* row = current();
  if (!row || row->isHeader()) return true;
  const std::u16string text = us(w_.edit->text());
  if (text == row->value) return true;
  busy_ = true;
  bool changed = false;
  const std::size_t index = static_cast<std::size_t>(shownRow_);
  const HRESULT code = grid_.commit(index, text, &changed);
  busy_ = false;
  // Whether the commit succeeded or failed, the edit is reloaded from the grid's stored text. That
  // text may differ from what was typed, since the grid reads the value back from the object.
  const PropertyRow& stored = grid_.rows()[index];
  if (failed(code)) {
    w_.edit->setText(qs(stored.value));
    if (hooks_.rejected) hooks_.rejected(qs(stored.name));
    // The text is selected so it can be retyped; false tells the caller to keep the current row or
    // node.
    w_.edit->selectAll();
    return false;
  }
  w_.edit->setText(qs(stored.value));
  // Repaints all rows, since a commit can change the value shown and the greyed state of other
  // rows.
  w_.list->viewport()->update();
  if (hooks_.committed) hooks_.committed(stored);
  return true;
}

void GridView::putValue(const QString& text) {
  w_.edit->setText(text);
  w_.edit->selectAll();
}

// Moves delta entries from the edit's text in the row's value list. Text not in the list starts
// just before the first entry going forward and just after the last going back. Without wrap the
// position is clamped; with wrap, three entries, position 2 and delta 1 give (3 % 3 + 3) % 3 = 0.
void GridView::stepList(int delta, bool wrap) {
  const PropertyRow* row = current();
  if (!row || !isList(row->kind)) return;
  const std::vector<std::u16string> entries = splitValueList(row->valueList);
  if (entries.empty()) return;
  const auto found = std::find(entries.begin(), entries.end(), us(w_.edit->text()));
  const int count = static_cast<int>(entries.size());
  int at = found == entries.end() ? (delta > 0 ? -1 : count) : static_cast<int>(found - entries.begin());
  at += delta;
  if (wrap) at = (at % count + count) % count;
  at = std::clamp(at, 0, count - 1);
  putValue(qs(entries[static_cast<std::size_t>(at)]));
}

void GridView::openList() {
  const PropertyRow* row = current();
  if (!row || !isList(row->kind)) return;
  const QRect cell = valueCell(shownRow_);
  // The combo is filled under busy_, so chooseFromList ignores anything emitted meanwhile;
  // findText gives -1 for text not in the list, leaving nothing selected.
  busy_ = true;
  w_.dropDown->clear();
  for (const std::u16string& entry : splitValueList(row->valueList)) w_.dropDown->addItem(qs(entry));
  w_.dropDown->setCurrentIndex(w_.dropDown->findText(w_.edit->text(), Qt::MatchExactly));
  busy_ = false;
  // The combo is placed just under the value cell, as wide as the cell.
  const QPoint at = w_.list->viewport()->mapTo(w_.dropDown->parentWidget(), cell.bottomLeft());
  w_.dropDown->setGeometry(QRect(at, QSize(cell.width(), cell.height())));
  w_.dropDown->setMaxVisibleItems(std::max(1, kListHeight / std::max(1, cell.height())));
  w_.dropDown->show();
  w_.dropDown->showPopup();
}

void GridView::openButton() {
  const PropertyRow* row = current();
  if (!row || !hasButton(row->kind)) return;
  // List kinds open the drop-down; other button kinds go to the pick hook with the value cell's
  // global top-left.
  if (isList(row->kind)) return openList();
  if (!hooks_.pick) return;
  const QPoint cell = w_.list->viewport()->mapToGlobal(valueCell(shownRow_).topLeft());
  const std::optional<QString> picked = hooks_.pick(*row, cell);
  // A picked value that differs from the edit text is committed at once; Cancel or an equal value
  // only refocuses the edit.
  if (picked && *picked != w_.edit->text()) {
    putValue(*picked);
    commitPending();
  }
  w_.edit->selectAll();
  w_.edit->setFocus();
}

void GridView::chooseFromList(int index) {
  const PropertyRow* row = current();
  if (busy_ || !row || index < 0) return;
  QString text = w_.dropDown->itemText(index);
  // Font-family rows append the choice with appendFamily, so repeated choices build "Arial, "Times
  // New Roman""; other rows replace the text.
  if (row->kind == kFontFamily) text = qs(appendFamily(us(w_.edit->text()), us(text)));
  // While the drop-down is visible the edit's focus-out does not commit; the commit happens here
  // instead.
  w_.dropDown->hide();
  putValue(text);
  commitPending();
  w_.edit->setFocus();
  w_.edit->selectAll();
}

void GridView::toggleCategory(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= grid_.rows().size() || !grid_.rows()[static_cast<std::size_t>(row)].isHeader())
    return;
  // Pending text is committed before the rows are rebuilt; a rejection leaves the category as it
  // is.
  if (!commitPending()) return;
  grid_.toggleCategory(static_cast<std::size_t>(row));
  // Stored in the settings so the next show of any object keeps the same categories collapsed.
  settings_.collapsed = grid_.options().collapsed;
  fillList();
  // Rows that sort before the toggled header do not change, so index row still names that header
  // after the refill.
  selectRow(row);
}

void GridView::setCategorized(bool categorized) {
  // The result is not checked: the view switches anyway, and rebuild reloads the edit from the
  // model.
  commitPending();
  settings_.categorized = categorized ? 1 : 0;
  grid_.options().categorized = categorized;
  grid_.options().collapsed = settings_.collapsed;
  rebuild(0);
}

void GridView::resetMenu(const QPoint& at) {
  const PropertyRow* row = current();
  // Headers and greyed rows get no menu.
  if (!row || row->isHeader() || row->kind == kNotApplicable) return;
  const QString defaultText = qs(row->defaultText);
  QMenu menu;
  QAction* reset = menu.addAction(QStringLiteral("&Reset"));
  // Reset is enabled only when the default text differs from the value. Choosing it commits the
  // default like typed text, so the object can still reject it.
  reset->setEnabled(row->defaultText != row->value);
  if (menu.exec(at) != reset) return;
  putValue(defaultText);
  commitPending();
}

// True means the key was consumed and eventFilter keeps it from the edit. Enter commits and then
// reloads the stored value; Escape only reloads, dropping typed text.
bool GridView::onEditKey(QKeyEvent* key) {
  const PropertyRow* row = current();
  if (!row) return false;
  const bool alt = key->modifiers() & Qt::AltModifier;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      commitPending();
      showRow();
      w_.list->setFocus();
      return true;
    case Qt::Key_Escape:
      showRow();
      w_.list->setFocus();
      return true;
    case Qt::Key_Down:
      // Alt+Down opens the button; plain Down falls through to Up and steps without wrap, and
      // non-list rows let the arrows reach the edit.
      if (alt) {
        openButton();
        return true;
      }
      [[fallthrough]];
    case Qt::Key_Up:
      if (!isList(row->kind)) return false;
      stepList(key->key() == Qt::Key_Down ? 1 : -1, false);
      return true;
    default: break;
  }
  // Lists that cannot be typed into jump to the next entry with that letter.
  if ((row->kind == kEnumeration || row->kind == kBoolean) && key->text().size() == 1 && key->text()[0].isPrint()) {
    const QChar wanted = key->text()[0].toLower();
    const std::vector<std::u16string> entries = splitValueList(row->valueList);
    const auto at = std::find(entries.begin(), entries.end(), us(w_.edit->text()));
    // The search starts after the current entry, so the same letter cycles through entries sharing
    // it. With entries True and False and text True, 't' starts at False and wraps back to True.
    const std::size_t start = at == entries.end() ? 0 : static_cast<std::size_t>(at - entries.begin()) + 1;
    for (std::size_t n = 0; n < entries.size(); ++n) {
      const std::u16string& entry = entries[(start + n) % entries.size()];
      if (!entry.empty() && QChar(entry.front()).toLower() == wanted) {
        putValue(qs(entry));
        break;
      }
    }
    // Consumed even when no entry matches, so these rows never take typed text.
    return true;
  }
  return false;
}

bool GridView::onListKey(QKeyEvent* key) {
  const PropertyRow* row = current();
  if (!row) return false;
  // Ctrl+Insert copies the selected row's value to the clipboard.
  if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier) {
    QGuiApplication::clipboard()->setText(qs(row->value));
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
    // Enter toggles a header; Enter and Escape are consumed on every row so the list does nothing
    // more with them.
    if (row->isHeader() && key->key() != Qt::Key_Escape) toggleCategory(shownRow_);
    return true;
  }
  if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
    openButton();
    return true;
  }
  // A printable key without Ctrl or Alt moves focus to the edit, selects its text and resends the
  // key there, so typing over a row replaces its value. The resent key passes eventFilter again,
  // so enumeration and Boolean rows get the letter jump.
  if (!row->isHeader() && key->text().size() == 1 && key->text()[0].isPrint() &&
      !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    w_.edit->selectAll();
    w_.edit->setFocus();
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
    QApplication::sendEvent(w_.edit, &copy);
    return true;
  }
  return false;
}

bool GridView::onListMouse(QMouseEvent* mouse, bool doubleClick) {
  // The press is mapped to a grid row through the item index at the pointer.
  const int index = w_.list->indexAt(mouse->position().toPoint()).row();
  if (index < 0) return false;
  const PropertyRow& row = grid_.rows()[static_cast<std::size_t>(index)];
  const QRect r = w_.list->visualItemRect(w_.list->item(index));
  const int x = mouse->position().toPoint().x();
  if (mouse->button() == Qt::RightButton) {
    if (row.isHeader()) return false;
    selectRow(index);
    // The menu opens only if the selection moved to this row; a rejected commit leaves shownRow_
    // on the old one.
    if (shownRow_ == index) resetMenu(mouse->globalPosition().toPoint());
    return true;
  }
  if (mouse->button() != Qt::LeftButton) return false;
  if (row.isHeader()) {
    // A header toggles on a double click, or on a single press in the categorized gutter.
    if (doubleClick || (indent_ && x < r.left() + indent_)) {
      toggleCategory(index);
      return true;
    }
    return false;
  }
  // Counts only on the row already selected, inside the square whose width is the row height at
  // the row's right end, where RowPainter draws the button.
  const bool onButton = index == shownRow_ && hasButton(row.kind) && x > r.right() - r.height();
  if (onButton && !doubleClick) {
    openButton();
    return true;
  }
  // Single presses elsewhere return false so the list selects the row itself.
  if (!doubleClick) return false;
  if (isList(row.kind)) {
    // Double clicking a list row steps forward with wrap and commits, so a Boolean row flips.
    stepList(1, true);
    commitPending();
  } else if (isBrowser(row.kind)) {
    // A double click on the button is skipped because the press that began it already opened the
    // browser.
    if (!onButton) openButton();
  } else {
    w_.edit->selectAll();
    w_.edit->setFocus();
  }
  return true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == w_.edit) {
    if (event->type() == QEvent::KeyPress) return onEditKey(static_cast<QKeyEvent*>(event));
    // Focus leaving the edit commits, except while the drop-down is shown, where chooseFromList
    // commits instead.
    if (event->type() == QEvent::FocusOut && !w_.dropDown->isVisible()) commitPending();
    return false;
  }
  if (watched == w_.list && event->type() == QEvent::KeyPress) return onListKey(static_cast<QKeyEvent*>(event));
  if (watched == w_.list->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) return onListMouse(static_cast<QMouseEvent*>(event), false);
    if (event->type() == QEvent::MouseButtonDblClick) return onListMouse(static_cast<QMouseEvent*>(event), true);
    // A resized viewport moves the edit back over its cell.
    if (event->type() == QEvent::Resize) placeEditor();
    return false;
  }
  // When the popup window hides, the combo box it drops from is hidden too, so the combo does not
  // stay over the grid.
  if (watched == w_.dropDown->view()->window() && event->type() == QEvent::Hide) w_.dropDown->hide();
  if (watched == w_.list && event->type() == QEvent::Resize) placeEditor();
  return false;
}

}  // namespace pivora::studio::grid

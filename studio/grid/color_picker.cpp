/*
 * A popup colour picker with three tabs: a custom hue and saturation field with a brightness
 * slider, a list of web colours and a list of system colours. pick prepares the tabs from the
 * current value text, shows the popup beside the cell and runs a local event loop. OK, Cancel, a
 * list click, Enter, Escape or any hiding of the popup ends it. The tab and row chosen at that
 * point decide the answer, so the tab order must match the ColorPage values that prepare and
 * result use.
 */
#include "studio/grid/color_picker.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/grid/color_names.h"

namespace pivora::studio::grid {

namespace {

void paintSwatch(QWidget* swatch, const QColor& color) {
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, color);
  swatch->setPalette(palette);
  swatch->setAutoFillBackground(true);
}

QIcon swatchIcon(const QColor& color, int height) {
  // The height is reduced by 4 but kept at least 1, so tiny fonts still give a valid pixmap.
  QPixmap pixmap(22, std::max(1, height - 4));
  pixmap.fill(color);
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

}  // namespace

// Hue across, saturation down; the slider beside it sets the brightness.
class ColorField final : public QWidget {
 public:
  explicit ColorField(std::function<void(int hue, int saturation)> picked) : picked_(std::move(picked)) {
    setMinimumSize(120, 100);
  }
  // The brightness shared with the slider; the slider's handler sets it and repaints.
  int value = 255;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int x = 0; x < width(); x += 2)
      for (int y = 0; y < height(); y += 2)
        p.fillRect(x, y, 2, 2, QColor::fromHsv(359 * x / std::max(1, width()), 255 - 255 * y / std::max(1, height()), value));
  }
  void mousePressEvent(QMouseEvent* e) override { pick(e->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* e) override { pick(e->position().toPoint()); }

 private:
  void pick(QPoint at) {
    // Clamped so a drag outside the field still gives an edge colour, using the same formulas as
    // paintEvent.
    const int x = std::clamp(at.x(), 0, width() - 1), y = std::clamp(at.y(), 0, height() - 1);
    picked_(359 * x / std::max(1, width()), 255 - 255 * y / std::max(1, height()));
  }
  std::function<void(int, int)> picked_;
};

ColorPicker::ColorPicker(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
  setFixedSize(kWidth, kHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_);

  auto* custom = new QWidget;
  auto* customLayout = new QHBoxLayout(custom);
  customLayout->setContentsMargins(2, 2, 2, 2);
  field_ = new ColorField([this](int hue, int saturation) { setNew(QColor::fromHsv(hue, saturation, field_->value)); });
  brightness_ = new QSlider(Qt::Vertical);
  brightness_->setRange(0, 255);
  brightness_->setValue(255);
  // Keeps the chosen hue and saturation and replaces only the brightness. A grey reports hue -1,
  // which is raised to 0 for fromHsv.
  QObject::connect(brightness_, &QSlider::valueChanged, this, [this](int v) {
    field_->value = v;
    field_->update();
    int h = 0, s = 0, old = 0;
    chosen_.getHsv(&h, &s, &old);
    setNew(QColor::fromHsv(std::max(0, h), s, v));
  });
  auto* side = new QVBoxLayout;
  current_ = new QWidget;
  new_ = new QWidget;
  for (QWidget* swatch : {current_, new_}) swatch->setFixedSize(40, 30);
  auto* ok = new QPushButton(QStringLiteral("OK"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  QObject::connect(ok, &QPushButton::clicked, this, [this] { finish(true); });
  QObject::connect(cancel, &QPushButton::clicked, this, [this] { finish(false); });
  side->addWidget(current_);
  side->addWidget(new_);
  side->addStretch();
  side->addWidget(ok);
  side->addWidget(cancel);
  customLayout->addWidget(field_, 1);
  customLayout->addWidget(brightness_);
  customLayout->addLayout(side);
  tabs_->addTab(custom, QStringLiteral("Custom"));

  web_ = new QListWidget;
  system_ = new QListWidget;
  const int rowHeight = fontMetrics().height() + 4;
  for (const NamedColor& c : webColors())
    new QListWidgetItem(swatchIcon(QColor::fromRgb(c.value), rowHeight), QString::fromLatin1(c.name), web_);
  for (const NamedColor& c : systemColors())
    new QListWidgetItem(swatchIcon(parseColor(QString::number(c.value, 16).toUpper(), palette()).color, rowHeight),
                        QString::fromLatin1(c.name), system_);
  for (QListWidget* list : {web_, system_}) {
    list->setIconSize(QSize(22, rowHeight - 4));
    // Both activation and a single click accept, so choosing a named colour ends the pick at once.
    QObject::connect(list, &QListWidget::itemActivated, this, [this] { finish(true); });
    QObject::connect(list, &QListWidget::itemClicked, this, [this] { finish(true); });
  }
  tabs_->addTab(web_, QStringLiteral("Web"));
  tabs_->addTab(system_, QStringLiteral("System"));
}

void ColorPicker::setNew(const QColor& color) {
  chosen_ = color;
  paintSwatch(new_, color);
}

void ColorPicker::prepare(const QString& value) {
  const ParsedColor parsed = parseColor(value.trimmed(), QApplication::palette());
  // Clears the last answer, so a pick ended by hiding the popup returns nothing.
  answer_.reset();
  // Text that parses to no colour shows the palette's Base colour in both swatches.
  paintSwatch(current_, parsed.valid ? parsed.color : palette().color(QPalette::Base));
  setNew(parsed.valid ? parsed.color : palette().color(QPalette::Base));
  // The page value is used as the tab index. This relies on tabs being added as Custom, Web,
  // System.
  setPage(static_cast<int>(parsed.page));
  // A list not matching the value's page still gets row 0, so result() always has a row there.
  web_->setCurrentRow(parsed.page == ColorPage::Web ? parsed.entry : 0);
  system_->setCurrentRow(parsed.page == ColorPage::System ? parsed.entry : 0);
}

int ColorPicker::page() const { return tabs_->currentIndex(); }
void ColorPicker::setPage(int page) { tabs_->setCurrentIndex(page); }

QListWidget* ColorPicker::pageList() const {
  // Null on the Custom tab, so selectedName gives empty text and selectName does nothing.
  return page() == static_cast<int>(ColorPage::Web) ? web_ : page() == static_cast<int>(ColorPage::System) ? system_ : nullptr;
}

QString ColorPicker::selectedName() const {
  const QListWidget* list = pageList();
  return list && list->currentItem() ? list->currentItem()->text() : QString();
}

void ColorPicker::selectName(const QString& name) {
  if (QListWidget* list = pageList()) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    // Only an exact name match moves the selection; otherwise it stays.
    if (!found.isEmpty()) list->setCurrentItem(found.front());
  }
}

QString ColorPicker::result() const {
  if (page() == static_cast<int>(ColorPage::Web) && web_->currentRow() >= 0)
    return colorText(QColor::fromRgb(webColors()[static_cast<std::size_t>(web_->currentRow())].value));
  if (page() == static_cast<int>(ColorPage::System) && system_->currentRow() >= 0) {
    // A system colour gives its present colour, not the reference.
    const NamedColor& c = systemColors()[static_cast<std::size_t>(system_->currentRow())];
    return colorText(parseColor(QString::number(c.value, 16).toUpper(), QApplication::palette()).color);
  }
  // The Custom tab gives the colour from the field and slider.
  return colorText(chosen_);
}

std::optional<QString> ColorPicker::pick(const QString& value, const QPoint& cellTopLeft) {
  // A pick while the popup is already open returns nothing, rather than nesting a second loop.
  if (isVisible()) return std::nullopt;
  prepare(value);
  // Placed to the left of the cell, top-aligned with it.
  QPoint at(cellTopLeft.x() - kWidth, cellTopLeft.y());
  if (const QScreen* screen = QGuiApplication::screenAt(cellTopLeft)) {
    // When less than the popup's height is left below on the screen, the popup is moved up by a
    // fixed 242 pixels.
    if (screen->availableGeometry().bottom() - at.y() < kHeight) at.ry() -= 242;
  }
  move(at);
  show();
  QEventLoop loop;
  waiting_ = true;
  QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  while (waiting_ && isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  waiting_ = false;
  return answer_;
}

void ColorPicker::finish(bool ok) {
  // The answer is taken before hiding, while the tab and rows are still as chosen.
  answer_ = ok ? std::optional<QString>(result()) : std::nullopt;
  waiting_ = false;
  hide();
}

void ColorPicker::keyPressEvent(QKeyEvent* event) {
  // Escape cancels, Return or Enter accepts; every other key goes to the base handler.
  if (event->key() == Qt::Key_Escape) return finish(false);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return finish(true);
  QWidget::keyPressEvent(event);
}

void ColorPicker::hideEvent(QHideEvent* event) {
  // Any hiding ends the wait in pick, keeping whatever answer_ holds at that point.
  waiting_ = false;
  QWidget::hideEvent(event);
}

}  // namespace pivora::studio::grid

/*
 * Paints a title with glyph buttons on top and turns left clicks on those buttons into
 * buttonClicked carrying the button's index; setText and setButtons store their input and schedule
 * a repaint, and each button rect serves both for drawing and for hit testing in the widget's own
 * coordinates.
 */
#include "ui/caption_pane.h"

#include <QMouseEvent>
#include <QPainter>

namespace pivora::ui {

CaptionPane::CaptionPane(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void CaptionPane::setText(const QString& text) {
  text_ = text;
  update();
}

void CaptionPane::setButtons(std::vector<CaptionButton> buttons) {
  buttons_ = std::move(buttons);
  update();
}

void CaptionPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor fore = palette().color(QPalette::WindowText);
  painter.setPen(fore);
  // A button at the left end pushes the title to the right of it.
  int left = 4;
  // Each button whose left edge lies inside the current margin moves the margin to two pixels past
  // its right edge, so a button spanning x 2 to 15 gives the title a margin of 17.
  for (const CaptionButton& b : buttons_)
    if (b.rect.left() < left) left = std::max(left, b.rect.right() + 2);
  painter.drawText(rect().adjusted(left, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text_);
  for (const CaptionButton& b : buttons_) {
    const Glyph& g = glyph(b.glyph);
    drawGlyph(painter, b.glyph, b.rect.center().x() - g.width / 2 + 1,
              b.rect.center().y() - g.height / 2 + 1, fore);
  }
}

void CaptionPane::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The first button containing the point wins; a left click outside every button is not passed on
  // to the base class.
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].rect.contains(event->position().toPoint())) {
      emit buttonClicked(static_cast<int>(i));
      return;
    }
}

}  // namespace pivora::ui

#pragma once
// An owner-drawn caption strip: a bold title on the inactive-caption colours,
// with small glyph buttons that the frame places and reacts to.
#include <QWidget>
#include <vector>

#include "ui/glyphs.h"

namespace pivora::ui {

struct CaptionButton {
  QRect rect;  // in the caption's own coordinates
  GlyphKind glyph;
};

class CaptionPane : public QWidget {
  Q_OBJECT
 public:
  explicit CaptionPane(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return text_; }
  void setButtons(std::vector<CaptionButton> buttons);
  const std::vector<CaptionButton>& buttons() const { return buttons_; }

 signals:
  void buttonClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString text_;
  std::vector<CaptionButton> buttons_;
};

}  // namespace pivora::ui

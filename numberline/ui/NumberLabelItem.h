#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

namespace numberline::ui {

// A circle's number label on the board: an opaque box in the circle's colour with its number
// centred across the top, as a label draws it. The board view routes clicks by this type.
class NumberLabelItem : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    explicit NumberLabelItem(int index);

    int type() const override { return Type; }
    int index() const { return index_; }

    // Each changes the item only when the value differs.
    void setBox(const QRectF& box);
    void setColours(const QColor& back, const QColor& text);
    void setCaption(const QString& caption);
    void setFontPoints(double points);
    QString caption() const { return caption_; }
    double fontPoints() const { return points_; }
    QColor back() const { return back_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int index_;
    QRectF box_;
    QColor back_, text_;
    QString caption_;
    double points_ = 0;
    QFont font_;
};

} // namespace numberline::ui

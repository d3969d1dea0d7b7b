#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>

namespace chipchain::ui {

// The number label Label1(i) of a cell: an opaque square with the chip number centred on it.
class ChipLabelItem : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    explicit ChipLabelItem(int index);
    int type() const override { return Type; }

    int index() const { return index_; }
    // The template's size, font and colours, as each build scales and paints it.
    void setLook(double side, const QFont& font, QColor back, QColor text);
    void setCaption(int number);
    QString caption() const { return caption_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int index_;
    double side_ = 0;
    QFont font_;
    QColor back_;
    QColor text_;
    QString caption_;
};

} // namespace chipchain::ui

#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>
#include <optional>

namespace lattice::ui {

// A label on the board scene, in twips: a caption in a box, on its back colour or transparent. As
// a label it takes the clicks that land on it, while the shapes and lines let them through.
class LabelItem : public QGraphicsItem {
public:
    LabelItem(double width, double height, const QFont& font, Qt::Alignment alignment);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setColours(const QColor& text, std::optional<QColor> back);
    QColor textColour() const { return text_; }
    std::optional<QColor> backColour() const { return back_; }

    QRectF boundingRect() const override { return rect_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Takes part in qgraphicsitem_cast.
    enum { Type = UserType + 1 };
    int type() const override { return Type; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF rect_;
    QFont font_;
    Qt::Alignment alignment_;
    QString caption_;
    QColor text_ = Qt::black;
    std::optional<QColor> back_;
};

} // namespace lattice::ui

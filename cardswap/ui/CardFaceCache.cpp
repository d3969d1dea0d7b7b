#include "cardswap/ui/CardFaceCache.h"

#include "cardswap/model/CardTable.h"
#include "cardswap/ui/CardArt.h"

namespace cardswap::ui {

QPixmap CardFaceCache::face(const void* holder, int picture, QSize pixels)
{
    if (picture < 1 || picture > MaxCards || pixels.isEmpty())
        return {};
    const Key key{pixels.width(), pixels.height()};
    hold(holder, key);
    QPixmap& face = sizes_[key].pictures[static_cast<std::size_t>(picture)];
    if (face.isNull())
        face = CardFace(picture, pixels);
    return face;
}

void CardFaceCache::hold(const void* holder, Key key)
{
    const auto held = held_.find(holder);
    if (held != held_.end() && held->second == key)
        return;
    ++sizes_[key].holders;
    if (held == held_.end()) {
        held_.emplace(holder, key);
        return;
    }
    const auto old = sizes_.find(held->second);
    if (old != sizes_.end() && --old->second.holders == 0)
        sizes_.erase(old);
    held->second = key;
}

std::size_t CardFaceCache::faceCount() const
{
    std::size_t count = 0;
    for (const auto& [key, faces] : sizes_)
        for (const QPixmap& face : faces.pictures)
            count += !face.isNull();
    return count;
}

} // namespace cardswap::ui

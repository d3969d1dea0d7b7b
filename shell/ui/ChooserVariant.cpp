/*
 * Holds the chooser settings of the two programs; lattrix has OK on the left, sekkor has Cancel
 * there.
 */
#include "shell/ui/ChooserVariant.h"

namespace shell::ui {

ChooserVariant ChooserVariant::lattrix()
{
    return {QStringLiteral("GamesQ"), QStringLiteral(".gam"), true, QRectF(60, 1560, 885, 375),
            QRectF(960, 1560, 855, 375)};
}

ChooserVariant ChooserVariant::sekkor()
{
    return {QStringLiteral("Games"), QStringLiteral(".skr"), false, QRectF(990, 1590, 855, 375),
            QRectF(90, 1590, 885, 375)};
}

} // namespace shell::ui

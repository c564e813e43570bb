/*
 * A proxy style for menu bar items that carry both an icon and a caption: it lays them out as
 * icon, gap and caption. sizeFromContents gives the base style a content size of the small-icon
 * extent plus the gap plus the text width. It then clamps the height of every menu bar item to the
 * bar's inner height. drawControl has the base style paint a copy stripped of icon and text, then
 * draws the pixmap and the caption as one block centred in the item. Elements and items lacking an
 * icon or a caption go to the base style unchanged.
 */
#include "app/menu_bar_icon_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace tarnvik {
namespace {

// Both the size and the drawing use this gap, so the drawn block has exactly the width that was
// asked for.
constexpr int kIconTextGap = 4;

// A bar item that needs both an icon and a caption, or null.
const QStyleOptionMenuItem* IconAndText(const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr || item->icon.isNull() || item->text.isEmpty()) return nullptr;
    return item;
}

}  // namespace

QSize MenuBarIconStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                         const QSize& size, const QWidget* widget) const {
    if (type != CT_MenuBarItem) return QProxyStyle::sizeFromContents(type, option, size, widget);
    QSize contents = size;
    if (const QStyleOptionMenuItem* item = IconAndText(option)) {
        const int extent = pixelMetric(PM_SmallIconSize, option, widget);
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        // For example, a 16-pixel icon and a caption of 40 by 20 give contents of 16 + 4 + 40 = 60
        // by 20.
        contents = QSize(extent + kIconTextGap + text.width(), qMax(extent, text.height()));
    }
    // The bar hides items taller than its inside; the CJK face's tall line would otherwise ask
    // for a pixel or two more than the bar has.
    QSize itemSize = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The bar's height minus its vertical margin and panel width at top and bottom: a bar of 30
    // with margin 2 and panel 1 leaves 30 − 2·3 = 24.
    const int inside = barHeight_ - 2 * (pixelMetric(PM_MenuBarVMargin, option, widget) +
                                         pixelMetric(PM_MenuBarPanelWidth, option, widget));
    itemSize.setHeight(qMin(itemSize.height(), inside));
    return itemSize;
}

void MenuBarIconStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const QStyleOptionMenuItem* item = element == CE_MenuBarItem ? IconAndText(option) : nullptr;
    if (item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style draws the item's ground (and its highlight); icon and caption come on top.
    QStyleOptionMenuItem ground = *item;
    ground.icon = QIcon();
    ground.text.clear();
    QProxyStyle::drawControl(element, &ground, painter, widget);

    const bool enabled = item->state & State_Enabled;
    // Only an item that is both selected and sunken counts as open, and only then does the caption
    // take the highlighted text colour.
    const bool open = (item->state & State_Selected) && (item->state & State_Sunken);
    const int extent = pixelMetric(PM_SmallIconSize, option, widget);
    const int textWidth = item->fontMetrics.size(Qt::TextShowMnemonic, item->text).width();
    QRect content(0, 0, extent + kIconTextGap + textWidth, item->rect.height());
    // Centring the block splits any extra width the base style added to the item equally on both
    // sides.
    content.moveCenter(item->rect.center());

    const QPixmap pixmap =
        item->icon.pixmap(QSize(extent, extent), painter->device()->devicePixelRatio(),
                          enabled ? QIcon::Normal : QIcon::Disabled);
    // Cutting the gap and the text width from the right leaves the block's leftmost extent pixels,
    // where the icon is centred.
    drawItemPixmap(painter, content.adjusted(0, 0, -(kIconTextGap + textWidth), 0), Qt::AlignCenter,
                   pixmap);

    int alignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    // When the style does not underline shortcuts, the mnemonic marker is hidden rather than
    // drawn.
    if (!styleHint(SH_UnderlineShortcut, item, widget)) alignment |= Qt::TextHideMnemonic;
    const QPalette::ColorRole role =
        open && enabled ? QPalette::HighlightedText : QPalette::ButtonText;
    // The caption starts where the icon and the gap end.
    drawItemText(painter, content.adjusted(extent + kIconTextGap, 0, 0, 0), alignment,
                 item->palette, enabled, item->text, role);
}

}  // namespace tarnvik

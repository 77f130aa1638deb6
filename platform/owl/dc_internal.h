// Private to platform/owl: the Qt state behind fonts, bitmaps and device contexts.
#pragma once

#include "platform/owl/gdi.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <memory>

namespace qvplatform {

struct FontData {
    QFont font;
    std::string face;
    int weight = FW_NORMAL;
    bool italic = false;
};

struct BitmapData {
    QImage image;
};

struct DCData {
    QPainter* painter = nullptr;
    std::unique_ptr<QPainter> ownedPainter;
    QFont defaultFont;
    QFont font;
    QPen defaultPen{Qt::black, 1};
    QPen pen{Qt::black, 1};
    QBrush defaultBrush{Qt::white};
    QBrush brush{Qt::white};
    QColor textColor{Qt::black};
    QColor bkColor{Qt::white};
    int bkMode = OPAQUE;
    QPoint position;
    QPoint origin;
    // Memory contexts: the selected bitmap's picture (drawn into and copied from).
    QImage* image = nullptr;
    QImage ownImage;
    bool memory = false;
};

QFont QFontOf(const TFont& font);
QColor QColorOf(const TColor& color);
// The display's default font.
QFont SystemQFont();

} // namespace qvplatform

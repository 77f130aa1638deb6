/*
 * Holds a module's resources in one map per kind, keyed by integer id, and answers lookups with
 * pointers into those maps. Adding under an id already in use replaces the old entry, the lookups
 * share one helper that gives null for an unknown id, and pictures pass to and from PNG files as
 * Qt images copied row by row. Clear destroys the entries, so pointers from earlier lookups must
 * not be used after it.
 */
#include "platform/owl/module.h"

#include "platform/dos/dos.h"
#include "platform/win/qt_support.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstring>

TModule& TModule::Program() {
    static TModule program;
    return program;
}

void TModule::AddMenu(int id, std::vector<TMenuItemTemplate> popups) {
    menus_[id] = std::move(popups);
}
void TModule::AddAccelerators(int id, std::vector<TAccelerator> table) {
    accelerators_[id] = std::move(table);
}
void TModule::AddString(int id, std::string text) {
    strings_[id] = std::move(text);
}
void TModule::AddDialog(int id, TDialogTemplate dialog) {
    dialogs_[id] = std::move(dialog);
}
void TModule::AddBitmap(int id, TBitmapData bitmap) {
    bitmaps_[id] = std::move(bitmap);
}
void TModule::AddIcon(int id, TBitmapData icon) {
    icons_[id] = std::move(icon);
}

bool TModule::AddBitmapFile(int id, const std::string& pngPath) {
    qvplatform::EnsureQtApplication();
    QImage image(QString::fromLocal8Bit(pngPath.c_str()));
    if (image.isNull()) return false;
    // After this each pixel is one 32-bit 0xAARRGGBB value, as TBitmapData wants, and a row holds
    // exactly Width * 4 bytes for the copy below.
    image = image.convertToFormat(QImage::Format_ARGB32);
    TBitmapData data;
    data.Width = image.width();
    data.Height = image.height();
    data.Pixels.resize(static_cast<size_t>(data.Width) * static_cast<size_t>(data.Height));
    for (int y = 0; y < data.Height; ++y)
        std::memcpy(&data.Pixels[static_cast<size_t>(y) * static_cast<size_t>(data.Width)],
                    image.constScanLine(y), static_cast<size_t>(data.Width) * 4);
    bitmaps_[id] = std::move(data);
    return true;
}

bool TModule::SaveBitmapFile(const TBitmapData& bitmap, const std::string& pngPath) {
    // The row copies below read Width values per row, so a 3 x 2 picture has to bring exactly 6
    // pixels to get past here.
    if (bitmap.Width <= 0 || bitmap.Height <= 0 ||
        bitmap.Pixels.size() != static_cast<size_t>(bitmap.Width) * static_cast<size_t>(bitmap.Height))
        return false;
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height; ++y)
        std::memcpy(image.scanLine(y),
                    &bitmap.Pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.Width)],
                    static_cast<size_t>(bitmap.Width) * 4);
    // The PNG is built in memory first; if encoding fails, the file on disk has not been touched
    // yet.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
    return dos::replace_file_whole(pngPath.c_str(), bytes.constData(), static_cast<size_t>(bytes.size())) ==
           0;
}

namespace {
template <class Map>
auto FindIn(const Map& m, int id) -> const typename Map::mapped_type* {
    // find, unlike operator[], works on a const map and adds no empty entry for an unknown id.
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}
} // namespace

const std::vector<TMenuItemTemplate>* TModule::FindMenu(int id) const {
    return FindIn(menus_, id);
}
const std::vector<TAccelerator>* TModule::FindAccelerators(int id) const {
    return FindIn(accelerators_, id);
}
const std::string* TModule::FindString(int id) const {
    return FindIn(strings_, id);
}
const TDialogTemplate* TModule::FindDialog(int id) const {
    return FindIn(dialogs_, id);
}
const TBitmapData* TModule::FindBitmap(int id) const {
    return FindIn(bitmaps_, id);
}
const TBitmapData* TModule::FindIcon(int id) const {
    return FindIn(icons_, id);
}

int TModule::LoadString(UINT id, char* buf, int size) const {
    if (buf == nullptr || size <= 0) return 0;
    const std::string* s = FindString(static_cast<int>(id));
    // One byte is kept for the NUL: with size 5 the six characters of "Window" are cut to 4, and 4
    // is returned.
    size_t n = s == nullptr ? 0 : std::min(s->size(), static_cast<size_t>(size - 1));
    if (n > 0) std::memcpy(buf, s->data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

void TModule::Clear() {
    *this = TModule{};
}

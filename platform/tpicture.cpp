/*
 * Holds at most one graphic, an image, an icon or a metafile, and draws it stretched into a
 * rectangle. The setters empty the picture, fill in the members of their kind and call Changed()
 * last, so OnChange sees the finished state. Images and icons carry a stored size beside the
 * graphic, so an image may report more pixels than it holds; a metafile's size comes from its
 * bounding rectangle.
 */
#include "tpicture.h"

#include <QPainter>

int TPicture::Width() const
{
    switch (FKind) {
    case Kind::Image: return FImageSize.width();
    case Kind::Icon: return FIconSize.width();
    case Kind::Metafile: return FMetafile.boundingRect().width();
    case Kind::None: break;
    }
    return 0;
}

int TPicture::Height() const
{
    switch (FKind) {
    case Kind::Image: return FImageSize.height();
    case Kind::Icon: return FIconSize.height();
    case Kind::Metafile: return FMetafile.boundingRect().height();
    case Kind::None: break;
    }
    return 0;
}

void TPicture::SetTransparent(bool transparent)
{
    // Setting the value already held does not call OnChange.
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    Changed();
}

// Takes over the graphic, its sizes and its transparency; OnChange and the palette flag stay this
// picture's own.
void TPicture::Assign(const TPicture &other)
{
    FKind = other.FKind;
    FImage = other.FImage;
    FImageSize = other.FImageSize;
    FIcon = other.FIcon;
    FIconSize = other.FIconSize;
    FMetafile = other.FMetafile;
    FTransparent = other.FTransparent;
    Changed();
}

void TPicture::SetImage(const QImage &image)
{
    SetImage(image, image.size());
}

void TPicture::SetImage(const QImage &image, const QSize &pictureSize)
{
    Clear();
    // A null image leaves the picture without a graphic and drops pictureSize, so Width() and
    // Height() then answer 0.
    FKind = image.isNull() ? Kind::None : Kind::Image;
    FImage = image;
    FImageSize = image.isNull() ? QSize() : pictureSize;
    Changed();
}

void TPicture::SetIcon(const QIcon &icon, const QSize &size)
{
    Clear();
    FKind = Kind::Icon;
    FIcon = icon;
    FIconSize = size;
    // Icons draw with their own transparency.
    FTransparent = true;
    Changed();
}

void TPicture::SetMetafile(const QPicture &picture)
{
    Clear();
    FKind = Kind::Metafile;
    FMetafile = picture;
    FTransparent = true;
    Changed();
}

// Does not call Changed(): the setters begin with it and report once when done. A direct caller
// gets no OnChange. The palette flag is left as it was.
void TPicture::Clear()
{
    FKind = Kind::None;
    FImage = QImage();
    FImageSize = QSize();
    FIcon = QIcon();
    FIconSize = QSize();
    FMetafile = QPicture();
    FTransparent = false;
}

bool TPicture::LoadFromFile(const QString &fileName, const QSize &largestShown)
{
    const DecodedFile file = DecodeFile(fileName, largestShown);
    // An unreadable file returns here with the old graphic still in place, whereas SetDecodedFile
    // would clear it.
    if (file.Image.isNull())
        return false;
    return SetDecodedFile(file);
}

TPicture::DecodedFile TPicture::DecodeFile(const QString &fileName, const QSize &largestShown)
{
    DecodedFile file{QImage(fileName), QSize()};
    // Taken before any scaling. With largestShown 800 x 600, a 4000 x 3000 file is kept at 800 x
    // 600 but reports 4000 x 3000; a 4000 x 500 file stays unscaled, as both sides must be larger.
    file.FileSize = file.Image.size();
    // Scaled once here rather than at every paint. Asking the JPEG decoder
    // for the smaller size instead costs more (its scaled transforms are not
    // the vectorised ones) and strays further from the full picture.
    if (largestShown.isValid() && largestShown.width() < file.FileSize.width()
        && largestShown.height() < file.FileSize.height())
        file.Image = file.Image.scaled(largestShown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return file;
}

bool TPicture::SetDecodedFile(const DecodedFile &file)
{
    SetImage(file.Image, file.FileSize);
    return !file.Image.isNull();
}

void TPicture::StretchDraw(QPainter &painter, const QRect &target) const
{
    switch (FKind) {
    case Kind::Image:
        painter.drawImage(target, FImage);
        break;
    case Kind::Icon:
        FIcon.paint(&painter, target);
        break;
    case Kind::Metafile: {
        const QRect bounds = FMetafile.boundingRect();
        // An empty rectangle would make the scale below divide by zero.
        if (bounds.isEmpty())
            break;
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(double(target.width()) / bounds.width(), double(target.height()) / bounds.height());
        // Applied to the points first, before the scaling: it moves the metafile's own top left
        // corner to the origin. Bounds of 100 x 50 at (10, 20) drawn into 200 x 200 are moved by
        // (-10, -20), then scaled by 2 and 4.
        painter.translate(-bounds.topLeft());
        painter.drawPicture(0, 0, FMetafile);
        painter.restore();
        break;
    }
    case Kind::None:
        break;
    }
}

void TPicture::Changed()
{
    // Calling an empty std::function throws, so a picture without a listener skips it.
    if (OnChange)
        OnChange();
}

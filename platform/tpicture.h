#pragma once

#include <QIcon>
#include <QMetaType>
#include <QImage>
#include <QPicture>

#include <functional>

class QPainter;

/// A picture that holds one graphic (a bitmap or JPEG image, an icon or a
/// metafile) and tells its owner whenever it changes.
class TPicture
{
public:
    /// An image file read as `LoadFromFile` keeps it: null when unreadable.
    struct DecodedFile
    {
        QImage Image;
        QSize FileSize;
    };

    enum class Kind { None, Image, Icon, Metafile };

    TPicture() = default;
    Q_DISABLE_COPY_MOVE(TPicture)

    std::function<void()> OnChange;

    Kind GraphicKind() const { return FKind; }
    bool HasGraphic() const { return FKind != Kind::None; }
    bool IsIcon() const { return FKind == Kind::Icon; }
    bool IsMetafile() const { return FKind == Kind::Metafile; }
    int Width() const;
    int Height() const;

    /// The graphic's own transparency.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

    /// Palettes do not exist on this platform: there is never one to realise.
    unsigned Palette() const { return 0; }
    bool PaletteModified() const { return FPaletteModified; }
    void SetPaletteModified(bool modified) { FPaletteModified = modified; }

    void Assign(const TPicture &other);
    void SetImage(const QImage &image);
    /// `image` decoded smaller than the picture it stands for.
    void SetImage(const QImage &image, const QSize &pictureSize);
    void SetIcon(const QIcon &icon, const QSize &size);
    void SetMetafile(const QPicture &picture);
    void Clear();
    /// Reads an image file. Shown no larger than `largestShown` (device
    /// pixels), it is kept at that size, which holds less memory; its size
    /// stays the file's own.
    bool LoadFromFile(const QString &fileName, const QSize &largestShown = QSize());
    /// The reading half of `LoadFromFile`, safe on any thread, so a slow
    /// decode can run beside other work.
    static DecodedFile DecodeFile(const QString &fileName, const QSize &largestShown = QSize());
    /// The other half: a null image clears the picture and returns false.
    bool SetDecodedFile(const DecodedFile &file);

    /// Draws the graphic stretched into `target`; nothing without a graphic.
    void StretchDraw(QPainter &painter, const QRect &target) const;
    const QImage &Image() const { return FImage; }

private:
    void Changed();

    Kind FKind = Kind::None;
    QImage FImage;
    QSize FImageSize;
    QIcon FIcon;
    QSize FIconSize;
    QPicture FMetafile;
    bool FTransparent = false;
    bool FPaletteModified = false;
};

/// Carried by pointer in published properties, as the owner keeps the picture.
Q_DECLARE_OPAQUE_POINTER(TPicture *)
Q_DECLARE_METATYPE(TPicture *)

#pragma once

#include <QString>

namespace Module1 {

// The kinds of file a projection is saved as.
enum class PictureFormat { png, svg, pdf };

inline constexpr PictureFormat pictureFormats[] = {PictureFormat::png, PictureFormat::svg,
                                                   PictureFormat::pdf};

// "png", "svg" or "pdf".
QString formatSuffix(PictureFormat format);
// The format's entry in a save dialog's list of file types, such as
// "PNG picture (*.png)".
QString formatFilter(PictureFormat format);
// The format of a file type entry; PNG for one not offered.
PictureFormat formatOfFilter(const QString& filter);

// The file a typed name is saved as, and how.
struct ChosenFile {
    QString fileName;
    PictureFormat format = PictureFormat::png;
    // Not empty when the name's suffix is that of a kind of file that cannot
    // be written: the kind's name ("JPEG image"), and nothing is saved.
    QString refusedKind;
};

// A suffix of a format offered decides the format, whatever file type is
// chosen, so that the file is what its name says. A suffix of another kind of
// picture (x.jpg, x.eps) is refused rather than written as something else.
// Any other name (ab, week 3.2, notes.txt) gets the chosen type's suffix.
ChosenFile chooseFile(const QString& typedName, PictureFormat chosenType);

} // namespace Module1

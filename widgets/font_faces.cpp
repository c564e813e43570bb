#include "widgets/font_faces.h"

#include <QFontDatabase>
#include <QStringList>

namespace tarnvik {
namespace {

struct FaceMapping {
    const char* face;
    const char* candidates;  // nearest installed faces, best first, separated by ';'
};

// The Song faces are serif (Ming) faces, the Hei faces sans-serif ones.
constexpr FaceMapping kFaceMappings[] = {
    {"新宋体", "Noto Serif CJK SC;Source Han Serif SC;AR PL UMing CN;Noto Sans CJK SC"},
    {"宋体", "Noto Serif CJK SC;Source Han Serif SC;AR PL UMing CN;Noto Sans CJK SC"},
    {"黑体", "Noto Sans CJK SC;Source Han Sans SC;WenQuanYi Zen Hei;Droid Sans Fallback"},
    {"Arial", "Liberation Sans;DejaVu Sans;Noto Sans;Noto Sans CJK SC"},
    {"Arial Black", "DejaVu Sans;Liberation Sans;Noto Sans CJK SC"},
};

// Faces that are a heavy cut of their family: their substitutes are asked for the heaviest
// weight installed.
constexpr const char* kHeavyFaces[] = {"Arial Black"};

}  // namespace

void InstallFaceSubstitutions() {
    for (const FaceMapping& mapping : kFaceMappings) {
        const QString face = QString::fromUtf8(mapping.face);
        QFont::insertSubstitutions(face, QString::fromUtf8(mapping.candidates).split(u';'));
    }
}

QFont FaceFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    for (const char* heavy : kHeavyFaces)
        if (family == QString::fromUtf8(heavy)) font.setWeight(QFont::Black);
    return font;
}

}  // namespace tarnvik

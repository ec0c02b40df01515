#include <QFont>
#include <QString>
#include <array>
#include <string_view>

#include "platform/text.h"
#include "platform/text_runtime.h"

namespace nv {

namespace {

struct FaceSubstitution {
    std::string_view face;       // as the program and its records name it
    std::string_view installed;  // the family installed in its place
};

// The faces the program asks for are Windows faces; these are their metric-compatible or
// closest installed stand-ins. Extend the table to support another face.
constexpr std::array kSubstitutions = {
    FaceSubstitution{"Times New Roman", "Liberation Serif"},
    FaceSubstitution{"Arial", "Liberation Sans"},
    FaceSubstitution{"Courier New", "Liberation Mono"},
    FaceSubstitution{"ＭＳ ゴシック", "IPAGothic"},
    FaceSubstitution{"ＭＳ 明朝", "IPAMincho"},
    FaceSubstitution{"ＭＳ Ｐゴシック", "IPAPGothic"},
    FaceSubstitution{"ＭＳ Ｐ明朝", "IPAPMincho"},
    FaceSubstitution{"MS UI Gothic", "IPAPGothic"},
};

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

std::string InstalledFamilyFor(std::string_view face) {
    for (const FaceSubstitution& entry : kSubstitutions)
        if (entry.face == face) return std::string(entry.installed);
    return std::string(face);
}

std::string ProgramFaceFor(std::string_view family) {
    for (const FaceSubstitution& entry : kSubstitutions)
        if (entry.installed == family) return std::string(entry.face);
    return std::string(family);
}

void InstallFontSubstitutions() {
    for (const FaceSubstitution& entry : kSubstitutions)
        QFont::insertSubstitution(ToQString(entry.face), ToQString(entry.installed));
}

}  // namespace nv

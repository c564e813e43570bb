#pragma once

#include <QFont>
#include <QString>

namespace tarnvik {

// The program names its faces as a Chinese Windows desktop does (新宋体, 宋体, 黑体, Arial).
// These map them to the nearest installed faces, so text never renders as boxes.
void InstallFaceSubstitutions();

// A font of the named face at a pixel size.
QFont FaceFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace tarnvik

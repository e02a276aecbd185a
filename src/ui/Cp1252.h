#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tessivar {

// Record texts are Windows-1252 bytes; these are the only conversions between
// them and what Qt shows.
QString DecodeCp1252(std::string_view bytes);

// Characters without a Windows-1252 byte become '?', which no field accepts.
std::string EncodeCp1252(const QString& text);

} // namespace tessivar

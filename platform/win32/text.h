// Conversions between the layer's UTF-8 texts and the Win32 API's UTF-16 ones.
#pragma once

#include <string>
#include <string_view>

namespace vitkor {

// Invalid sequences become U+FFFD, as the system converts them.
std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);

}  // namespace vitkor

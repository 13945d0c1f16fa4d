#pragma once

#include <string_view>

// The message window's three layout records.
namespace MessageWindowRecords {

std::string_view Window();
std::string_view Message();
std::string_view OKButton();

}

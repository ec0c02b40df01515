#pragma once
#include <span>
#include <string_view>

namespace nv {

// The texts of the explanation panel's pages, in the colour mark-up; each ends with "＄＄".
std::span<const std::string_view> IntroductionPage();
std::span<const std::string_view> OperationSummaryPage();

}  // namespace nv

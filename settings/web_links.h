// The maker's web site: one base address for the menu's links and the
// About box's.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kWebSiteBase = "http://www.plenwick.example";
inline constexpr std::string_view kHelpPagePath = "/plenwick/help/";
inline constexpr std::string_view kProductPagePath = "/plenwick/";
inline constexpr std::string_view kContactPagePath = "/contact.php";

inline std::string WebPage(std::string_view path) {
    return std::string(kWebSiteBase) + std::string(path);
}

// What a message says when no browser took a page: the address in full, on
// a line of its own, to be copied.
inline std::string PageNotOpenedText(const std::string& url) {
    return "The page could not be opened: no web browser took it. Its address, to open by "
           "hand:\n\n" +
           url;
}

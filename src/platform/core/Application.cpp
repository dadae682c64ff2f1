// Link checks and the logged stand-in for opening links and holding the screen.
#include "platform/core/Application.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>

namespace tf {

namespace {

bool startsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

// Control characters would break the one log line apart.
std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    return out;
}

} // namespace

bool Application::isWebLink(std::string_view url) {
    std::string_view rest;
    if (startsWithFolded(url, "https://"))
        rest = url.substr(8);
    else if (startsWithFolded(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false; // no host
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::iscntrl(u) || std::isspace(u);
    });
}

bool Application::openLink(std::string_view url) {
    if (!isWebLink(url)) {
        log_.error("open link refused, not an http or https link: " + printable(url));
        return false;
    }
    const std::string link(url);
    log_.info("open link: " + link);
    return show(link);
}

void Application::keepScreenAwake(bool on) {
    awake_ = on;
    holdScreen(on);
}

bool Application::show(const std::string& /*url*/) { return true; }

void Application::holdScreen(bool /*awake*/) {}

} // namespace tf

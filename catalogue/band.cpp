// Tavro: the band's albums in order of year, then one recording outside them.

#include "catalogue/catalogues.h"

namespace vornix::catalogue {

namespace {

// Compilations and live albums.
constexpr std::string_view guardCodes[] = {
    "LA",   "la",   // Live Anthems
    "LAB",  "lab",  // Live at Brenholt
    "LAT",  "lat",  // Live at Tollmere
    "LAKS", "laks", // Live at Kessel Square
    "SC",   "sc",   // Singles Collection
    "BOT1", "bot1", // Best of Tavro 1
    "BOT2", "bot2", // Best of Tavro 2
    "EDAR", "edar", // Early Demos and Rarities
    "TRY",  "try",  // The Rough Years
    "OTRN", "otrn", // On the Road North
    "NSIH", "nsih", // No Sleep in Hallowmere
    "TLS",  "tls",  // The Lost Sessions
    "HATS", "hats", // Hits and the Strays
    "SOTB", "sotb", // Songs of the Backroom
    "TAL",  "tal",  // Tavro Alive
};

constexpr special::GuestEntry guestSong{"Mid Car", "MID CAR", "Midnight Carousel", "Glass Harbour"};

} // namespace

Catalogue band() { return {}; }
std::span<const std::string_view> bandGuardCodes() { return guardCodes; }
const special::GuestEntry &bandGuestSong() { return guestSong; }

} // namespace vornix::catalogue

/*
 * Answers with the caller's address, or with the country of an address found in fixed tables of
 * IPv4 blocks. A lookup parses the text into a number in host byte order, then tests it against
 * the home blocks and the documentation blocks. An address outside them has no country, which is a
 * normal answer, while text that is not IPv4 is refused.
 */
#include "server/ads/address/address_services.h"

#include <array>
#include <cstdint>
#include <optional>

#include <arpa/inet.h>

#include "server/ads/ad_server.h"

namespace Server {

namespace {

struct AddressBlock {
    // In host byte order, with every bit after the prefix zero; otherwise `IsInBlock` could never
    // match.
    std::uint32_t Start;
    int PrefixLength;
    AddressCountry Country;
};

// Must stand above `HomeBlocks`, which copies it while the globals of this file are initialised
// from top to bottom.
const AddressCountry Home{.TwoLetterCode = "US", .ThreeLetterCode = "USA", .Name = "United States"};

const std::array<AddressBlock, 3> DocumentationBlocks{{
    {.Start = 0xC0000200, .PrefixLength = 24, .Country = {"GB", "GBR", "United Kingdom"}},  // 192.0.2.0/24
    {.Start = 0xC6336400, .PrefixLength = 24, .Country = {"BR", "BRA", "Brazil"}},          // 198.51.100.0/24
    {.Start = 0xCB007100, .PrefixLength = 24, .Country = {"JP", "JPN", "Japan"}},           // 203.0.113.0/24
}};

const std::array<AddressBlock, 5> HomeBlocks{{
    {.Start = 0x7F000000, .PrefixLength = 8, .Country = Home},   // loopback
    {.Start = 0x0A000000, .PrefixLength = 8, .Country = Home},   // private
    {.Start = 0xAC100000, .PrefixLength = 12, .Country = Home},  // private
    {.Start = 0xC0A80000, .PrefixLength = 16, .Country = Home},  // private
    {.Start = 0x64400000, .PrefixLength = 10, .Country = Home},  // shared by carriers
}};

std::optional<std::uint32_t> ParseIpv4(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) {
        return std::nullopt;
    }
    return ntohl(address.s_addr);
}

bool IsInBlock(std::uint32_t address, const AddressBlock& block) {
    const std::uint32_t mask = ~std::uint32_t{0} << (32 - block.PrefixLength);
    return (address & mask) == block.Start;
}

template <std::size_t Count>
const AddressCountry* FindIn(std::uint32_t address, const std::array<AddressBlock, Count>& blocks) {
    for (const AddressBlock& block : blocks) {
        if (IsInBlock(address, block)) {
            // Points into the table passed in; both tables here are globals, so callers may keep
            // the pointer.
            return &block.Country;
        }
    }
    return nullptr;
}

Reply PlainText(std::string text) {
    return {.Body = std::move(text), .ContentType = "text/plain"};
}

void RefuseAllButGet(const IncomingRequest& request) {
    if (request.Method != "GET" && request.Method != "HEAD") {
        throw Refusal(405, Reason::BadRequest, "The address services only answer GET");
    }
}

Reply AnswerCountry(const IncomingRequest& request) {
    RefuseAllButGet(request);
    // This endpoint is registered as "country/", so the rest of the path begins with that and the
    // cut stays within it.
    const std::string_view rest = AdServer::RestOf(request).substr(std::string_view("country/").size());
    // "self" takes the caller's address, which has to pass the same IPv4 check as a typed one.
    const std::string address = rest == "self" ? request.RemoteAddress : std::string(rest);
    if (address.empty() || !ParseIpv4(address)) {
        throw Refusal(400, Reason::BadRequest, "Not an IPv4 address");
    }
    const AddressCountry* country = CountryOfAddress(address);
    if (!country) {
        // Keeps the three separators, so a reader that splits on ";" finds four fields with or
        // without a country.
        return PlainText(address + ";;;");
    }
    return PlainText(address + ";" + country->TwoLetterCode + ";" + country->ThreeLetterCode + ";" + country->Name);
}

}  // namespace

const AddressCountry* CountryOfAddress(const std::string& address) {
    const std::optional<std::uint32_t> parsed = ParseIpv4(address);
    if (!parsed) {
        return nullptr;
    }
    if (const AddressCountry* country = FindIn(*parsed, HomeBlocks)) {
        return country;
    }
    return FindIn(*parsed, DocumentationBlocks);
}

void RegisterAddressServices(AdServer& server) {
    server.Register("address", "ip", [](const IncomingRequest& request, const AdServer&) {
        RefuseAllButGet(request);
        return PlainText(request.RemoteAddress);
    });
    server.Register("address", "country/",
                    [](const IncomingRequest& request, const AdServer&) { return AnswerCountry(request); });
}

}  // namespace Server

#pragma once

#include <string>

namespace Server {

class AdServer;

/// A country as the address lookup names it.
struct AddressCountry {
    std::string TwoLetterCode;
    std::string ThreeLetterCode;
    std::string Name;
};

/// The country of an address: loopback and private ones are at home, in the United States; the three blocks kept for
/// documentation stand for a country on each of the exchange's continents; any other address has none.
const AddressCountry* CountryOfAddress(const std::string& address);

/// The what-is-my-address service and the address-to-country lookup:
///
///     GET /ads/address/ip                    "203.0.113.7": the caller's address, as plain text
///     GET /ads/address/country/<address>     "203.0.113.7;JP;JPN;Japan", or "203.0.113.7;;;" for no country
///     GET /ads/address/country/self          the same for the caller's own address
void RegisterAddressServices(AdServer& server);

}  // namespace Server

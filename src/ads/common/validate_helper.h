#pragma once

#include <string_view>

namespace Torvane {

class AdCommonSettings;

/// Checks the references that a template must give a widget of the ad window, and names each one that is missing.
class ValidateHelper {
public:
    /// True when the reference is set; otherwise logs the context's name and the reference's field name.
    template <class T>
    static bool ValidateReference(std::string_view context, const AdCommonSettings& commonSettings, const T* reference,
                                  std::string_view referenceName) {
        return ValidateReference(context, commonSettings, reference != nullptr, referenceName);
    }

    static bool ValidateReference(std::string_view context, const AdCommonSettings& commonSettings, bool isSet,
                                  std::string_view referenceName);
};

}  // namespace Torvane

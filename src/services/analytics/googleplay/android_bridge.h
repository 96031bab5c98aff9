#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Services {

class IJavaObject;

/// What a call on the Java side returns: an object, or one of the plain kinds that a getter answers.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;

    /// None for a Java null.
    virtual std::shared_ptr<IJavaObject> Call(const std::string& method,
                                              const std::vector<std::shared_ptr<IJavaObject>>& arguments = {}) = 0;
    virtual std::string CallString(const std::string& method) = 0;
    virtual std::int64_t CallLong(const std::string& method) = 0;
    virtual bool CallBool(const std::string& method) = 0;
};

/// The methods of a Java interface, carried out here when the Java side calls them; the argument is an int, or none.
class IJavaProxyHandler {
public:
    virtual ~IJavaProxyHandler() = default;

    virtual void Invoke(const std::string& method, const std::vector<int>& intArguments) = 0;
};

/// The bridge of an Android build to its Java side, through which Google Play services are reached. Every call
/// throws `std::runtime_error` when the Java side throws.
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;

    /// The engine's current activity.
    virtual std::shared_ptr<IJavaObject> GetCurrentActivity() = 0;
    virtual std::shared_ptr<IJavaObject> CallStatic(const std::string& className, const std::string& method,
                                                    const std::vector<std::shared_ptr<IJavaObject>>& arguments) = 0;
    virtual int GetStaticInt(const std::string& className, const std::string& field) = 0;
    /// An object of the Java interface of that name whose methods `handler` carries out.
    virtual std::shared_ptr<IJavaObject> NewProxy(const std::string& interfaceName,
                                                  std::shared_ptr<IJavaProxyHandler> handler) = 0;
};

/// The bridge of this build; none on a platform without one, such as the desktop.
IAndroidBridge* GetAndroidBridge();
/// The platform's start-up sets it, and a test its own.
void SetAndroidBridge(IAndroidBridge* bridge);

}  // namespace Services

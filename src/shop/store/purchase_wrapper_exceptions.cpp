/*
 * Composes the message texts of the store's initialisation and purchase failures from enum names
 * and ids, so the reasons reach a catcher only as words in what().
 */
#include "shop/store/purchase_wrapper_exceptions.h"

#include "engine/data/enum.h"
#include "engine/data/format.h"

namespace Tvn::StorePurchaseWrapper::Exceptions {

InitializationFailedException::InitializationFailedException(Services::StoreStartFailure reason)
    : std::runtime_error(Engine::Format("Can't initialize IAP. Reason: {0}", Engine::EnumName(reason))) {}

// The description may be null. Its three places in the text are then filled with blanks, so the
// message keeps the same shape. The pointer is read only while the message is built and is not
// stored.
PurchaseFailedException::PurchaseFailedException(const std::string& productId, Services::StorePurchaseFailure reason,
                                                 const std::string& storeErrorCode,
                                                 const PurchaseFailureDescription* description)
    : std::runtime_error(
          Engine::Format("Can't purchase '{0}': reason: {1}, error: {2}, ", productId, Engine::EnumName(reason),
                         storeErrorCode) +
          (description ? Engine::Format("product: {0}, short reason: {1}, description: '{2}'", description->ProductId,
                                        Engine::EnumName(description->Reason), description->Message)
                       : Engine::Format("product: {0}, short reason: {1}, description: '{2}'", "", "", ""))) {}

}  // namespace Tvn::StorePurchaseWrapper::Exceptions

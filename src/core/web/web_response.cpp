#include "core/web/web_response.h"

#include "core/web/web_request.h"
#include "engine/data/format.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texture.h"

namespace Tvn {

std::string WebResponse::Url() const {
    return Call ? Call->GetUrl() : std::string();
}

std::string WebResponse::Mode() const {
    return Call ? std::string(WebRequest::EngineMode) : std::string();
}

int WebResponse::StatusCode() const {
    const Engine::HttpResponse* response = Find();
    return response ? response->Status : -1;
}

bool WebResponse::IsSuccess() const {
    const int status = StatusCode();
    return (status >= 200 && status <= 299) || status == NotModifiedStatusCode;
}

bool WebResponse::IsTimeOut() const {
    const Engine::HttpResponse* response = Find();
    return response && response->IsConnectionError();
}

std::string WebResponse::Data() const {
    const Engine::HttpResponse* response = Find();
    return response ? response->Body : std::string();
}

std::string WebResponse::ETag() const {
    const Engine::HttpResponse* response = Find();
    return response ? response->Headers.Find("ETag").value_or("") : std::string();
}

std::shared_ptr<Engine::Texture> WebResponse::DataAsTexture2D() const {
    const std::optional<Engine::Bitmap> bitmap = Engine::Bitmap::Decode(Data());
    return bitmap ? std::make_shared<Engine::Texture>(*bitmap) : nullptr;
}

std::string WebResponse::Error() const {
    const Engine::HttpResponse* response = Find();
    return response ? response->Error : std::string();
}

std::string WebResponse::ToString() const {
    return Engine::Format("Mode: '{0}', Url: '{1}', IsSuccess: {2}, IsTimeOut: {3}, StatusCode: {4}, Error: '{5}'",
                          Mode(), Url(), IsSuccess(), IsTimeOut(), StatusCode(), Error());
}

}  // namespace Tvn

/*
 * Assembles the in-house ad network from its many parts and hands it out as one shared pointer. A
 * graph object owns the settings and the parts built here; small builder functions fill it stage
 * by stage: settings and user, analytics, downloads, ad source, cache, windows and finally the
 * manager. The stages pass references to earlier members, so their order is fixed. Host-supplied
 * resolvers, window manager or ad source replace the built-in ones. The returned pointer points at
 * the manager but shares ownership of the graph, so releasing the last copy takes everything down.
 */
#include "ads/network/ad_network_factory.h"

#include "ads/common/ad_window_manager.h"
#include "ads/common/localization_manager.h"
#include "ads/common/resolution_provider.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_manager.h"
#include "ads/network/analytics/amplitude_filter.h"
#include "ads/network/analytics/amplitude_wrapper.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/analytics/user_id_analytics_trigger.h"
#include "ads/network/cache/cache_manager.h"
#include "ads/network/cache/cache_state_manager.h"
#include "ads/network/cache/cached_request_manager.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/config/cdn_configurator.h"
#include "ads/network/config/deployment_settings.h"
#include "ads/network/config/remote_config_loader.h"
#include "ads/network/epom/epom_query_builder.h"
#include "ads/network/epom/epom_request_manager.h"
#include "ads/network/epom/epom_response_serializer.h"
#include "ads/network/epom/epom_service_manager.h"
#include "ads/network/epom/epom_service_monitor.h"
#include "ads/network/exchange/aroscop_request_manager.h"
#include "ads/network/exchange/aroscop_request_serializer.h"
#include "ads/network/exchange/aroscop_response_serializer.h"
#include "ads/network/exchange/aroscop_service_manager.h"
#include "ads/network/exchange/aroscop_service_monitor.h"
#include "ads/network/exchange/dto_factory.h"
#include "ads/network/exchange/endpoint_factory.h"
#include "ads/network/exchange/endpoint_manager.h"
#include "ads/network/exchange/metadata_handler.h"
#include "ads/network/exchange/region_detector.h"
#include "ads/network/exchange/vast_parser.h"
#include "ads/network/log_utility.h"
#include "ads/network/remote/static_request_manager.h"
#include "ads/network/state/persistant_state_manager.h"
#include "ads/network/state/runtime_state_manager.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/device_detector.h"
#include "ads/network/user/geo_resolver.h"
#include "ads/network/user/ip_resolver.h"
#include "ads/network/user/user_agent_provider.h"
#include "ads/network/user/user_detector.h"
#include "engine/base/weak.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_directory.h"

namespace Torvane {

namespace {

/// The whole graph of one network, in build order, so that it is taken down in the reverse one.
struct AdNetworkGraph {
    // The three settings are copied into the graph. The parts are given these members rather than
    // the caller's objects, which may be locals, as in the last Create overload.
    AdNetworkGraph(const AdCommonSettings& common, const AdNetworkSettings& network, const AdWindowSettings& window)
        : Common(common), Network(network), Window(window) {}

    // A destructor's body runs before any member is destroyed, so at this point the whole graph is
    // still intact for whatever the host object's end touches.
    ~AdNetworkGraph() {
        // The routines and updates of the host object point into the graph, so they end first.
        if (AdNetworkHelper* helper = Helper.Get(); helper && !helper->Object().IsDestroyed()) {
            helper->Object().DestroyNow();
        }
    }

    // Members are destroyed from the last to the first. The settings stand first so that they
    // outlive the parts built from them; a new part belongs after those it refers to.
    AdCommonSettings Common;
    AdNetworkSettings Network;
    AdWindowSettings Window;
    Engine::Weak<AdNetworkHelper> Helper;
    std::unique_ptr<AppConfigProvider> ConfigProvider;
    std::unique_ptr<AdvertisingIdResolver> AdvertisingIds;
    std::unique_ptr<UserDetector> Users;
    // Shared, unlike most parts, because it may be the host's own object; the graph then holds
    // just a share in it.
    std::shared_ptr<IGeoResolver> GeoResolver;
    std::unique_ptr<AmplitudeFilter> Filter;
    std::unique_ptr<AmplitudeWrapper> Wrapper;
    std::unique_ptr<RuntimeStateManager> RuntimeState;
    std::unique_ptr<PersistantStateManager> PersistantState;
    std::unique_ptr<AnalyticsHandler> Analytics;
    std::unique_ptr<UserIdAnalyticsTrigger> UserIdTrigger;
    std::shared_ptr<IIpResolver> IpResolver;
    std::unique_ptr<DeviceDetector> Devices;
    std::unique_ptr<UserAgentProvider> UserAgent;
    std::unique_ptr<ResolutionProvider> Resolution;
    std::unique_ptr<LocalizationManager> Localization;
    std::unique_ptr<StaticRequestManager> StaticRequests;
    std::unique_ptr<CacheStateManager> CacheState;
    std::unique_ptr<CachedRequestManager> CachedRequests;
    std::unique_ptr<CdnConfigurator> Cdn;
    // From here to the source, just one group is filled: either the Epom parts or the Aroscop
    // ones. The other group stays null, and both do when the host brings its own source, so
    // outside their builders go through `Source`.
    std::unique_ptr<EpomResponseSerializer> EpomSerializer;
    std::unique_ptr<EpomQueryBuilder> EpomQueries;
    std::unique_ptr<EpomRequestManager> Requests;
    std::unique_ptr<EpomServiceManager> Service;
    std::unique_ptr<EpomServiceMonitor> Monitor;
    std::unique_ptr<VastParser> Vast;
    std::unique_ptr<AroscopRequestSerializer> AroscopRequests;
    std::unique_ptr<AroscopResponseSerializer> AroscopResponses;
    std::unique_ptr<RegionDetector> Regions;
    std::unique_ptr<EndpointFactory> Endpoints;
    std::unique_ptr<EndpointManager> EndpointChoice;
    std::unique_ptr<LogUtility> LongLog;
    std::unique_ptr<AroscopRequestManager> AroscopRequestManagement;
    std::unique_ptr<DtoFactory> Dtos;
    std::unique_ptr<MetadataHandler> Metadata;
    std::unique_ptr<AroscopServiceManager> AroscopService;
    std::unique_ptr<AroscopServiceMonitor> AroscopMonitor;
    /// The source in use: the native-ads one above, or the host's.
    AdNetworkFactory::AdSource Source;
    // Declared after the source's parts because it refers to the service: it has to be gone before
    // they are.
    std::unique_ptr<CacheManager> Cache;
    std::shared_ptr<AdWindowManager> Windows;
    std::unique_ptr<RemoteConfigLoader> ConfigLoader;
    // Last, and so destroyed first, since it refers to parts from all over the graph.
    std::unique_ptr<AdNetworkManager> Manager;
};

// The host's resolver wins when the settings carry one; the built-in one is made only otherwise,
// so the helper is used just in that case.
std::shared_ptr<IGeoResolver> UseGeoResolver(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    if (graph.Network.CustomGeoResolver()) {
        return graph.Network.CustomGeoResolver();
    }
    return std::make_shared<GeoResolver>(graph.Common, graph.Network, helper);
}

// The same choice as for the geo resolver, but made separately, so a host can replace one and keep
// the built-in form of the other.
std::shared_ptr<IIpResolver> UseIpResolver(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    if (graph.Network.CustomIpResolver()) {
        return graph.Network.CustomIpResolver();
    }
    return std::make_shared<IpResolver>(graph.Common, graph.Network, helper);
}

// A host's manager is shared with the graph and lives on after the network if the host keeps its
// own pointer. The window settings are used only for a manager made here, so a custom one does not
// receive them.
std::shared_ptr<AdWindowManager> UseAdWindowManager(AdNetworkGraph& graph) {
    if (graph.Network.CustomAdWindowManager()) {
        return graph.Network.CustomAdWindowManager();
    }
    return AdWindowManagerFactory::Create(graph.Common, graph.Window);
}

// Needs the config provider, the users and the geo resolver to be in the graph already, as all
// three are dereferenced here. The filter comes before the wrapper, and the wrapper and both state
// managers before the handler, for the same reason.
void BuildAnalytics(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    graph.Filter = std::make_unique<AmplitudeFilter>(graph.Common, graph.Network, *graph.GeoResolver);
    graph.Wrapper =
        std::make_unique<AmplitudeWrapper>(graph.Common, graph.Network, helper, *graph.Users, *graph.Filter);
    // The runtime state takes no settings and no storage, and the same object goes to the manager
    // later, so analytics and the manager see one state.
    graph.RuntimeState = std::make_unique<RuntimeStateManager>();
    graph.PersistantState = std::make_unique<PersistantStateManager>(graph.Common);
    graph.Analytics =
        std::make_unique<AnalyticsHandler>(graph.Common, graph.Network, *graph.Wrapper, *graph.ConfigProvider,
                                           *graph.PersistantState, *graph.RuntimeState);
    // Before the remote switch is asked for, so that its session limit counts this run.
    graph.Analytics->AdvanceCurrentSessionIndex();
    // Built after the session index has moved on, so anything the trigger sends is counted in the
    // current session.
    graph.UserIdTrigger = std::make_unique<UserIdAnalyticsTrigger>(graph.Common, helper, *graph.Users, *graph.Analytics,
                                                                   *graph.ConfigProvider);
}

// Builds what both ad sources and the cache draw on, so it has to run before either source
// builder, and it runs even when the host supplies the source: the cache and the manager still
// need several of these parts.
void BuildDownloads(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    graph.Devices = std::make_unique<DeviceDetector>();
    graph.UserAgent = std::make_unique<UserAgentProvider>();
    graph.Resolution = std::make_unique<ResolutionProvider>();
    graph.Localization = std::make_unique<LocalizationManager>(graph.Common);
    // Only the bid-exchange source reads VAST documents.
    graph.Vast = std::make_unique<VastParser>(graph.Common);
    // Takes the user agent made above; the cache state below in turn takes these requests. The
    // three steps form a chain and cannot be swapped.
    graph.StaticRequests =
        std::make_unique<StaticRequestManager>(graph.Common, graph.Network, helper, *graph.UserAgent);
    graph.CacheState =
        std::make_unique<CacheStateManager>(graph.Common, *graph.StaticRequests, Engine::DataDirectory::Open());
    // Wraps the cache state that CacheManager is also given later, so lookups by a source and the
    // work of the cache manager meet in the same state.
    graph.CachedRequests = std::make_unique<CachedRequestManager>(*graph.CacheState);
    graph.Cdn = std::make_unique<CdnConfigurator>(graph.Network);
}

// Needs the users, config provider, advertising ids and IP resolver from Create and the parts from
// BuildDownloads. Inside, the serializer and the query builder precede the request manager, which
// precedes the service.
void BuildEpomSource(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    // One config serves both the request manager and the monitor, so the availability check
    // concerns the same endpoint as the ad requests.
    const EpomConfig epomConfig{.Endpoint = DeploymentSettings::Get().EpomEndpoint};
    graph.EpomSerializer = std::make_unique<EpomResponseSerializer>(graph.Common);
    graph.EpomQueries = std::make_unique<EpomQueryBuilder>(graph.Common, *graph.IpResolver, *graph.UserAgent,
                                                           *graph.Devices, *graph.AdvertisingIds);
    // The callback captures a bare pointer to the query builder. It stays valid because the graph
    // destroys the host object, and with it its pending work, before its own members.
    helper.ExecuteOnStart([queries = graph.EpomQueries.get()] { queries->DetectAdvertisingId(); });
    graph.Requests =
        std::make_unique<EpomRequestManager>(graph.Common, graph.Network, helper, *graph.UserAgent, epomConfig,
                                             *graph.EpomSerializer, *graph.ConfigProvider, *graph.EpomQueries);
    graph.Service =
        std::make_unique<EpomServiceManager>(graph.Common, *graph.Users, *graph.Requests, *graph.CachedRequests);
    graph.Monitor = std::make_unique<EpomServiceMonitor>(graph.Common, graph.Network, helper, epomConfig);
    // The source holds pointers to parts owned by the graph's unique pointers, so it is filled
    // last, once all three exist. Replacing one of those parts later would leave the source
    // pointing at a destroyed object.
    graph.Source = {.Requests = graph.Requests.get(), .Service = graph.Service.get(), .Monitor = graph.Monitor.get()};
}

// Builds the bid-exchange source. It draws on more of the shared parts than the Epom one: the geo
// and IP resolvers, the screen resolution, localization, CDN settings and the VAST parser all have
// to be in the graph before this runs.
void CreateAroscopImplementation(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    graph.AroscopRequests = std::make_unique<AroscopRequestSerializer>();
    graph.AroscopResponses = std::make_unique<AroscopResponseSerializer>(graph.Common);
    graph.Regions = std::make_unique<RegionDetector>(graph.Common, *graph.GeoResolver);
    graph.Endpoints = std::make_unique<EndpointFactory>();
    // The request manager and the monitor below share this one object, so both work from the same
    // choice of endpoint.
    graph.EndpointChoice = std::make_unique<EndpointManager>(graph.Common, graph.Network, *graph.Regions,
                                                             *graph.Endpoints, *graph.ConfigProvider);
    graph.LongLog = std::make_unique<LogUtility>(graph.Common);
    graph.AroscopRequestManagement = std::make_unique<AroscopRequestManager>(
        graph.Common, graph.Network, helper, *graph.AroscopRequests, *graph.AroscopResponses, *graph.EndpointChoice,
        *graph.LongLog, *graph.UserAgent);
    // Gathers the facts about user, device, screen and location in one place; the service receives
    // this factory instead of the separate resolvers.
    graph.Dtos =
        std::make_unique<DtoFactory>(graph.Common, graph.Network, *graph.GeoResolver, *graph.IpResolver, *graph.Devices,
                                     *graph.Users, *graph.UserAgent, *graph.Resolution, *graph.ConfigProvider);
    graph.Metadata = std::make_unique<MetadataHandler>(graph.Common, graph.Network, *graph.CachedRequests, helper,
                                                       *graph.Localization, *graph.Cdn);
    // Comes after the serializers, endpoints, request manager, data factory and metadata handler,
    // because it ties them together and takes references to them.
    graph.AroscopService =
        std::make_unique<AroscopServiceManager>(graph.Common, *graph.Dtos, *graph.AroscopRequestManagement,
                                                *graph.CachedRequests, *graph.Metadata, *graph.Vast);
    graph.AroscopMonitor =
        std::make_unique<AroscopServiceMonitor>(graph.Common, graph.Network, helper, *graph.EndpointChoice);
    // The first probe starts now, so that an answer is at hand by the first show.
    graph.AroscopMonitor->IsServiceAvailable(false);
    // The same three roles as in the Epom builder, so the cache and the manager work with either
    // source without knowing which one it is.
    graph.Source = {.Requests = graph.AroscopRequestManagement.get(),
                    .Service = graph.AroscopService.get(),
                    .Monitor = graph.AroscopMonitor.get()};
}

/// The source of the settings: the native-ads one in every shipped build.
void CreateImplementation(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    // Just one branch runs per network, and it is the one that sets `Source`; a third kind of
    // source would have to set all three of its pointers too.
    if (graph.Network.UseEpomService()) {
        BuildEpomSource(graph, helper);
    } else {
        CreateAroscopImplementation(graph, helper);
    }
}

// The final stage. All three pointers of `Source` are dereferenced here, as are the cache and the
// windows, so none of them may still be null.
void BuildManager(AdNetworkGraph& graph, AdNetworkHelper& helper) {
    // Built here rather than with the downloads because nothing before the manager uses it; it
    // needs the CDN settings and the config provider.
    graph.ConfigLoader =
        std::make_unique<RemoteConfigLoader>(graph.Common, graph.Network, *graph.Cdn, *graph.ConfigProvider, helper);
    // The parts are passed by name in one struct, so that neighbouring arguments of a long list
    // cannot be mixed up. They remain owned by the graph.
    graph.Manager = std::make_unique<AdNetworkManager>(AdNetworkManager::Parts{.Common = graph.Common,
                                                                               .Network = graph.Network,
                                                                               .Window = graph.Window,
                                                                               .Service = *graph.Source.Service,
                                                                               .Requests = *graph.Source.Requests,
                                                                               .Windows = *graph.Windows,
                                                                               .Resolution = *graph.Resolution,
                                                                               .Analytics = *graph.Analytics,
                                                                               .Config = *graph.ConfigProvider,
                                                                               .Monitor = *graph.Source.Monitor,
                                                                               .UserIdTrigger = *graph.UserIdTrigger,
                                                                               .Localization = *graph.Localization,
                                                                               .Cache = *graph.Cache,
                                                                               .IpResolver = *graph.IpResolver,
                                                                               .ConfigLoader = *graph.ConfigLoader,
                                                                               .RuntimeState = *graph.RuntimeState,
                                                                               .Users = *graph.Users});
}

}  // namespace

std::shared_ptr<IAdNetwork> AdNetworkFactory::Create(const AdCommonSettings& commonSettings,
                                                     const AdNetworkSettings& networkSettings,
                                                     const AdWindowSettings& windowSettings) {
    // An empty source has no service, which makes the full overload choose a built-in one from the
    // settings.
    return Create(commonSettings, networkSettings, windowSettings, AdSource{});
}

// Does the actual assembly; the other overloads end up here. `source` may be empty, but if it
// names a service it must name its requests and monitor as well, because BuildManager dereferences
// all three.
std::shared_ptr<IAdNetwork> AdNetworkFactory::Create(const AdCommonSettings& commonSettings,
                                                     const AdNetworkSettings& networkSettings,
                                                     const AdWindowSettings& windowSettings, const AdSource& source) {
    // Shared from the start, since the pointer returned at the end takes part in this ownership.
    // If a step below throws, the graph is released and its destructor still ends a host object
    // that was already recorded.
    auto graph = std::make_shared<AdNetworkGraph>(commonSettings, networkSettings, windowSettings);
    // The host object comes first: what follows registers with it.
    AdNetworkHelper& helper = AdNetworkHelper::Create(graph->Common);
    // Recorded at once, before any part registers with the helper, so that the graph's destructor
    // can find it.
    graph->Helper = Engine::Weak<AdNetworkHelper>(&helper);
    graph->ConfigProvider = std::make_unique<AppConfigProvider>(graph->Common, graph->Network);
    // The platform here is the one the device itself reports, not the platform text of the network
    // settings.
    graph->AdvertisingIds = std::make_unique<AdvertisingIdResolver>(
        graph->Common, graph->Network, *graph->ConfigProvider, Engine::Device::Facts().Platform);
    graph->Users = std::make_unique<UserDetector>(graph->Network, *graph->AdvertisingIds);
    // Before BuildAnalytics, because the event filter made there takes a reference to the geo
    // resolver.
    graph->GeoResolver = UseGeoResolver(*graph, helper);
    BuildAnalytics(*graph, helper);
    // Analytics has no use for the IP resolver, but both source builders and the cache do, so this
    // is the latest stage at which it can be made.
    graph->IpResolver = UseIpResolver(*graph, helper);
    BuildDownloads(*graph, helper);
    // The service alone decides. A host's source is copied as a set of pointers: the graph does
    // not own what they point to, so the host must keep those objects alive as long as the
    // network.
    if (source.Service) {
        graph->Source = source;
    } else {
        CreateImplementation(*graph, helper);
    }
    // Waits for the source, whichever it is, because the cache works through its service.
    graph->Cache =
        std::make_unique<CacheManager>(graph->Common, graph->Network, helper, *graph->Source.Service, *graph->Analytics,
                                       *graph->CacheState, *graph->ConfigProvider, *graph->IpResolver);
    graph->Windows = UseAdWindowManager(*graph);
    BuildManager(*graph, helper);
    // The network shares the graph's life.
    return std::shared_ptr<IAdNetwork>(graph, graph->Manager.get());
}

// Sorts one flat argument list into the three settings objects and passes them on. No ad source
// can be given this way, so the built-in choice applies.
std::shared_ptr<IAdNetwork> AdNetworkFactory::Create(
    BackgroundMuteCallback backgroundMuteCallback, std::string platform, LogCallback logCallback,
    LogFormatCallback logFormatCallback, LogExceptionCallback logExceptionCallback,
    ElevatedLogLevelTest isElevatedLogLevelEnabled, ModeCallback isTestModeCallback, ModeCallback isDebugModeCallback,
    std::optional<float> interstitialCloseButtonShowDelay, std::shared_ptr<IIpResolver> customIpResolver,
    std::shared_ptr<IGeoResolver> customGeoResolver, std::shared_ptr<AdWindowManager> customAdWindowManager,
    AdvertisingTrackingEnabledCallback isAdvertisingTrackingEnabledCallback, std::optional<float> webRequestTimeOut,
    std::optional<float> backgroundWebRequestTimeOut, UserIdCallback userIdCallback,
    std::optional<std::string> adWindowTemplatePath, std::optional<bool> preloadWindows,
    std::optional<bool> cacheWindows, std::optional<float> videoPrepareTimeOut,
    std::optional<std::string> overrideAppStore, OpenUrlCallback customOpenUrlMethod, IpResolvedCallback onIpResolved,
    bool alwaysResolveIp, bool sendAmplitudeEvents) {
    // These three objects are locals of this call; that is enough, since the graph makes its own
    // copies before they go out of scope.
    const AdCommonSettings commonSettings(std::move(backgroundMuteCallback), std::move(logCallback),
                                          std::move(logFormatCallback), std::move(logExceptionCallback),
                                          std::move(isElevatedLogLevelEnabled));
    // Arguments are matched by position, and several neighbours share a type: the test and debug
    // callbacks, the two request timeouts and the two closing flags. Swapping such a pair still
    // compiles, so check the order against the constructor when adding one.
    const AdNetworkSettings networkSettings(
        std::move(platform), std::move(isTestModeCallback), std::move(isDebugModeCallback),
        interstitialCloseButtonShowDelay, std::move(customIpResolver), std::move(customGeoResolver),
        std::move(customAdWindowManager), std::move(isAdvertisingTrackingEnabledCallback), webRequestTimeOut,
        backgroundWebRequestTimeOut, std::move(userIdCallback), std::move(overrideAppStore),
        std::move(customOpenUrlMethod), std::move(onIpResolved), alwaysResolveIp, sendAmplitudeEvents);
    // These four values stand in the middle of the parameter list, but they concern the ad window
    // and so go here and not into the network settings.
    const AdWindowSettings windowSettings(std::move(adWindowTemplatePath), preloadWindows, cacheWindows,
                                          videoPrepareTimeOut);
    return Create(commonSettings, networkSettings, windowSettings);
}

}  // namespace Torvane

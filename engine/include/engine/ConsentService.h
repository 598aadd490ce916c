#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The user's consent status for personalised ads, as the consent service keeps it.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// "UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED" (the names written to the log).
std::string_view ConsentStatusName(ConsentStatus status);

/// What a consent call failed with.
struct ConsentError {
  int code = 0;
  std::string message;
};

/// A consent-information update request.
struct ConsentRequest {
  /// Treat the device as inside the European Economic Area. Honoured only on a test
  /// device (one listed in testDeviceIds).
  bool debugGeographyEEA = false;
  /// Hashed device ids (32 hex digits) of the test devices.
  std::vector<std::string> testDeviceIds;
  bool tagForUnderAgeOfConsent = false;
};

/// A loaded consent form.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  /// Shows the form over the game; `dismissed` is called on the service's thread
  /// when the user has answered (no error), or at once with an error when this form
  /// was already shown.
  virtual void Show(std::function<void(const ConsentError*)> dismissed) = 0;
};

/// The consent-management service. Calls are made on the frame loop; callbacks arrive
/// later on the service's own thread.
class ConsentService {
 public:
  virtual ~ConsentService() = default;
  /// Forgets the stored consent state (testing).
  virtual void Reset() = 0;
  /// Asks whether consent is needed here; afterwards Status and IsConsentFormAvailable
  /// answer for this user. `done` gets nullptr or the error.
  virtual void RequestConsentInfoUpdate(const ConsentRequest& request,
                                        std::function<void(const ConsentError*)> done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus Status() const = 0;
  /// Loads the form; `done` gets the form, or nullptr and the error.
  virtual void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError*)> done) = 0;
};

}  // namespace eng

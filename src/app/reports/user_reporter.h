#pragma once

#include "foundation/logging/logger.h"
#include "foundation/records/enums.h"
#include "platform/runtime/property.h"
#include "platform/services/reports/report_folder.h"

namespace qd {

class LoggingFacade;
class SceneManager;
class Stage;

enum class UserReportingState { Idle, CreatingUserReport, ShowingForm, SubmittingForm };

struct UserReportForm {
    std::string Summary;
    std::string Description;
    std::string Category;
};

/// Bug reports on request or, outside production, by Ctrl+R, and a crash report for the first exception that reaches
/// the console.
/// A crash ends every scene but the reporter's own, and the game quits once its report has been dealt with.
class UserReporter : public Owner {
public:
    UserReporter(IBugReportService& service, Application& application, Stage& stage, SceneManager& scenes,
                 LoggingFacade& logging, const EnvironmentPurpose& purpose);

    void Initialize();

    /// A manual report.
    void CreateUserReport();
    /// A silent report is sent as soon as it is built, without its form.
    void CreateUserReport(bool isSilent, bool isCrashing, std::string exceptionCondition,
                          std::string exceptionStacktrace);
    void SubmitUserReport(const UserReportForm& form);
    void CancelUserReport();
    void ExitApplication();

    bool IsCrashing() const { return _isCrashing; }
    bool IsInSilentMode() const { return _isSilent; }
    /// The report whose form is showing.
    const UserReport& CurrentUserReport() const { return _report; }
    /// The exception's text for a crash outside production, else empty.
    std::string InitialDescription() const;

    Property<UserReportingState> State;
    Property<bool> IsShowingError;
    Property<std::string> ProgressText;
    /// Just before a report is sent.
    Command<> UserReportSubmitting;

private:
    void OnException(const std::string& text);
    void OnKeyPressed(int key);
    Task<> BuildReport(Owner& work);
    void Submit(const UserReportForm& form);
    Task<> Send(Owner& work);
    void AttachHtmlLog(UserReport& report) const;
    void AddMetadata(UserReport& report) const;
    void ShowProgress(float progress);

    const Logger Log = Logging::GetLog("UserReportingScript");
    IBugReportService& _service;
    Application& _application;
    Stage& _stage;
    SceneManager& _scenes;
    LoggingFacade& _logging;
    const EnvironmentPurpose _purpose;
    UserReport _report;
    bool _isSilent = false;
    bool _isCrashing = false;
    bool _isSubmitting = false;
    std::string _exceptionText;
    const std::shared_ptr<Owner> _work = NewScope();
};

} // namespace qd

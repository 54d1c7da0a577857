<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>تمت الإضافة إلى المفضلة</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>المسار الصوتي</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>تحديث القنوات المباشرة والأفلام والمسلسلات تلقائيًا كل يومين</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>تحديث القنوات المباشرة والأفلام والمسلسلات تلقائيًا كل يوم</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>تحديث القنوات المباشرة والأفلام والمسلسلات تلقائيًا عند كل تشغيل</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>التحديث التلقائي</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>لا يمكنك حذف قائمة التشغيل التجريبية.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>لا يمكنك تعديل قائمة التشغيل التجريبية.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>طاقم التمثيل</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>إعادة المشاهدة</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>تغيير قائمة التشغيل</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>اختر ملفًا</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>اختيار قناة الدليل</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>المتابعة بالبيانات المحفوظة</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>أنت تستخدم أحدث إصدار بالفعل</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>كلمة المرور الحالية غير صحيحة</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>يرجى إدخال كلمة المرور الحالية</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>حذف قائمة التشغيل</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>انقر على «نعم» لحذف قائمة التشغيل. انقر على «لا» للإلغاء.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>مفتاح الجهاز</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>لا يوجد شيء في قائمة التشغيل هذه.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>تفعيل الترجمة</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>أدخل رابط M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>دليل البرامج</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>انقر على «نعم» للخروج من التطبيق. انقر على «لا» للإلغاء.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>البحث عن الفيلم</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>لا يوجد اتصال: تُعرض القوائم المحفوظة.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>تجميع المصادر الاحتياطية</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>لا توجد برامج لهذه القناة.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>تعذّر تحميل دليل البرامج: رفض الخادم الطلب.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>تعذّر تحميل دليل البرامج: لا يمكن الوصول إلى الخادم.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>فشل آخر استيراد للدليل: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>جارٍ استيراد الدليل…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>مطابقة تلقائية</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>لم يتم استيراد أي دليل بعد</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>فرق توقيت الدليل</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>عنوان http(s) أو ملف محلي</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>تمت مطابقة %1 قناة</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>مصادر الدليل</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>إخفاء فئات البث المباشر</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>إخفاء فئات المسلسلات</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>نظام 12 ساعة</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>نظام 24 ساعة</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>لغة</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>لم يتم التحقق من أحدث إصدار. يرجى المحاولة لاحقًا.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>ترتيب القنوات المباشرة</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>تعذّر تحميل هذه القائمة: لا يمكن الوصول إلى الخادم.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>هذا العنوان لا يقدّم قائمة تشغيل.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>تعذّر تحميل هذه القائمة: ردّ الخادم بخطأ.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>هذه القائمة أكبر من حدّ التنزيل ولم يتم تحميلها.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>تعذّرت قراءة هذه القائمة.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>يرجى إدخال كلمة مرور جديدة</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>لا توجد مسارات صوتية أو لم يكتمل تحميلها بعد</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>افتح %1 وأضف قائمة تشغيل لهذا الجهاز باستخدام عنوان MAC %2 ومفتاح الجهاز %3، ثم اضغط «إعادة التحميل».</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>لا توجد قائمة تشغيل بعد</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>لا توجد ترجمة أو لم يكتمل تحميلها بعد</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player مشغّل وسائط عام ولا يتضمن أي محتوى أو قوائم تشغيل.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player لا يبيع قوائم تشغيل أو اشتراكات</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>فتح الموقع الإلكتروني</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>ترتيب حسب تاريخ الإضافة</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>ترتيب حسب الرقم</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>ترتيب حسب التقييم</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>تعذّر تغيير كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>تم تغيير كلمة مرور الرقابة الأبوية بنجاح.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>يرجى تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>موضع نافذة صورة داخل صورة</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>انقر على «نعم» لإيقاف التشغيل. انقر على «لا» للإلغاء.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>يرجى إدخال اسم قائمة التشغيل</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>البرامج</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>شوهدت مؤخرًا</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>التسجيل الفوري يتوقف عند نهاية البرنامج</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>جارٍ التسجيل</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>إلغاء الجدولة</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>التسجيلات في وقت واحد</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>هل تريد حذف هذا التسجيل؟</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>توقف التسجيل: القرص ممتلئ تقريبًا</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>اكتمل</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>مجلد التسجيلات</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>لا يمكن حفظ التسجيلات في هذا المجلد</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>هامش التسجيل بعد البرنامج</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>هامش التسجيل قبل البرنامج</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>المساحة الحرة المطلوب إبقاؤها</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>فائت</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>لم يُسجَّل: تسجيلات كثيرة في وقت واحد</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>مجدول</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>التسجيلات</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>لا توجد تسجيلات بعد</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>تحديث الدليل الآن</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>التبديل التلقائي عند التذكير</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>تمت إزالة التذكير</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>تم ضبط التذكير</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>يبدأ في %1 على %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>انتقال</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>تمت الإزالة من المفضلة</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>هل تريد استئناف التشغيل من آخر موضع؟</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>البحث في القنوات</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>البحث في الأفلام</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>الموسم</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>اختيار لون الخلفية</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>اختيار لون الترجمة</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>ترتيب من أ إلى ي</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>ترتيب من ي إلى أ</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>المصدر %1 من %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>البدء بآخر قناة</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>هل تريد إيقاف التشغيل؟</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>تعديل قائمة التشغيل</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>هذا العنوان لا يقدّم بثًا قابلًا للتشغيل.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>رفض الخادم البث.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>توقّف البث عن إرسال الصورة.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>لا يمكن الوصول إلى خادم البث.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>خلفية الترجمة</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>لون الترجمة</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>حجم الترجمة</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>مسار الترجمة</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>إعدادات الترجمة</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>يسري التغيير بعد إعادة التحميل.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>لإضافة قوائم التشغيل أو إدارتها، استخدم القيم التالية على الموقع الإلكتروني</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>المقطع الدعائي</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>دليل التلفزيون</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>في انتظار قائمة القنوات المباشرة…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>في انتظار قائمة الأفلام…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>في انتظار تنزيل قائمة التشغيل…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>في انتظار رد مزوّد قائمة التشغيل…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>في انتظار قائمة المسلسلات…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>في انتظار رد الخادم…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>مشاهدة الموسم</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>प्लेलिस्ट जोड़ें</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>पसंदीदा में जोड़ा गया</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>आस्पेक्ट रेशियो</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>ऑडियो ट्रैक</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>लाइव, मूवी और सीरीज़ को हर 2 दिन में अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>लाइव, मूवी और सीरीज़ को हर दिन अपने-आप अपडेट करें</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>लाइव, मूवी और सीरीज़ को हर बार ऐप खोलने पर अपने-आप अपडेट करें</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>अपने-आप अपडेट</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>डेमो प्लेलिस्ट को हटाया नहीं जा सकता।</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>डेमो प्लेलिस्ट में बदलाव नहीं किया जा सकता।</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>कलाकार</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>कैच-अप टीवी</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>भाषा बदलें</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>प्लेलिस्ट बदलें</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>फ़ाइल चुनें</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>गाइड चैनल चुनें</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>सहेजे गए डेटा के साथ जारी रखें</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>आपके पास पहले से नया वर्शन है</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>मौजूदा पासवर्ड गलत है</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>कृपया अपना मौजूदा पासवर्ड डालें</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>मिटाएं</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>प्लेलिस्ट मिटाएं</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>प्लेलिस्ट मिटाने के लिए 'हां' पर क्लिक करें। रद्द करने के लिए 'नहीं' पर क्लिक करें।</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>डिवाइस कुंजी</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>बदलाव करें</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>इस प्लेलिस्ट में कुछ भी नहीं है।</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>सबटाइटल चालू करें</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U पता डालें</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>टीवी गाइड</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>ऐप से बाहर निकलने के लिए 'हां' पर क्लिक करें। रद्द करने के लिए 'नहीं' पर क्लिक करें।</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>यह फ़िल्म ढूंढें</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>कोई कनेक्शन नहीं: सहेजी गई सूचियाँ दिखाई जा रही हैं।</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>बैकअप स्रोतों को समूहित करें</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>गाइड</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>इस चैनल के लिए कोई कार्यक्रम नहीं है।</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>कार्यक्रम गाइड लोड नहीं हो सका: सर्वर ने अनुरोध अस्वीकार कर दिया।</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>कार्यक्रम गाइड लोड नहीं हो सका: सर्वर तक पहुँचा नहीं जा सकता।</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>पिछला गाइड आयात विफल रहा: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>गाइड आयात हो रही है…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>स्वचालित रूप से मिलाएँ</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>अभी तक कोई गाइड आयात नहीं हुई</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>गाइड समय अंतर</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s) पता या स्थानीय फ़ाइल</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 चैनल मिलाए गए</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>गाइड स्रोत</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>लाइव कैटगरी छिपाएं</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>सीरीज़ कैटगरी छिपाएं</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 घंटे का फ़ॉर्मैट</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 घंटे का फ़ॉर्मैट</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>नया वर्शन जाँचा नहीं जा सका। कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>लाइव</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>लाइव चैनलों का क्रम</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>लाइव टीवी</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>यह सूची लोड नहीं हो सकी: सर्वर तक नहीं पहुँचा जा सकता।</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>यह पता कोई प्लेलिस्ट नहीं देता।</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>यह सूची लोड नहीं हो सकी: सर्वर ने त्रुटि के साथ उत्तर दिया।</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>यह सूची डाउनलोड सीमा से बड़ी है और लोड नहीं की गई।</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>यह सूची पढ़ी नहीं जा सकी।</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC पता</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>मूवी</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>कृपया नया पासवर्ड डालें</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>कोई ऑडियो ट्रैक नहीं है या अभी लोड नहीं हुआ है</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>%1 खोलें और इस डिवाइस के लिए MAC पता %2 और डिवाइस कुंजी %3 के साथ एक प्लेलिस्ट जोड़ें, फिर 'फिर से लोड करें' दबाएँ।</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>अभी तक कोई प्लेलिस्ट नहीं</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>कोई सबटाइटल नहीं है या अभी लोड नहीं हुआ है</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player एक सामान्य मीडिया प्लेयर है और इसमें कोई कॉन्टेंट या प्लेलिस्ट शामिल नहीं है।</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player प्लेलिस्ट या सदस्यता नहीं बेचता</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>वेबसाइट खोलें</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>जोड़े जाने के क्रम में लगाएं</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>नंबर के क्रम में लगाएं</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>रेटिंग के क्रम में लगाएं</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>पैरेंटल कंट्रोल का पासवर्ड नहीं बदला जा सका</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>पैरेंटल कंट्रोल</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>पैरेंटल कंट्रोल का पासवर्ड बदल दिया गया है।</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>कृपया नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>नीचे बाईं ओर</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>नीचे दाईं ओर</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>पिक्चर-इन-पिक्चर की जगह</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>ऊपर बाईं ओर</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>ऊपर दाईं ओर</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>चलाएं</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>चलाने की स्पीड</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>प्लेबैक बंद करने के लिए 'हां' पर क्लिक करें। रद्द करने के लिए 'नहीं' पर क्लिक करें।</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>कृपया प्लेलिस्ट का नाम दर्ज करें</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>कार्यक्रम</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>हाल ही में देखे गए</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>अभी रिकॉर्ड करें कार्यक्रम के अंत में रुकता है</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>रिकॉर्ड हो रहा है</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>शेड्यूल रद्द करें</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>एक साथ रिकॉर्डिंग</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>क्या यह रिकॉर्डिंग हटाएँ?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>रिकॉर्डिंग रुकी: डिस्क लगभग भर गई है</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>रिकॉर्डिंग फ़ोल्डर</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>इस फ़ोल्डर में रिकॉर्डिंग नहीं रखी जा सकती</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>बाद का रिकॉर्डिंग मार्जिन</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>पहले का रिकॉर्डिंग मार्जिन</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>बचाकर रखने की खाली जगह</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>छूट गया</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>रिकॉर्ड नहीं हुआ: एक साथ बहुत अधिक</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>शेड्यूल किया गया</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>अभी कोई रिकॉर्डिंग नहीं</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>गाइड अभी रीफ़्रेश करें</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>रिमाइंडर पर अपने-आप बदलें</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>खारिज करें</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>रिमाइंडर हटाया गया</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>रिमाइंडर सेट किया गया</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>%2 पर %1 बजे शुरू होगा</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>बदलें</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>पसंदीदा से हटाएं</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>पसंदीदा से हटाया गया</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>क्या वहीं से चलाना जारी रखना है जहां छोड़ा था?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>चैनल खोजें</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>मूवी खोजें</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>सीज़न</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>बैकग्राउंड का रंग चुनें</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>सबटाइटल का रंग चुनें</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A-Z के क्रम में लगाएं</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z-A के क्रम में लगाएं</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>स्रोत %1 / %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>आखिरी चैनल से शुरू करें</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>प्लेबैक बंद करें?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>प्लेलिस्ट में बदलाव करें</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>यह पता चलाने योग्य स्ट्रीम नहीं देता।</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>सर्वर ने स्ट्रीम अस्वीकार कर दी।</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>स्ट्रीम ने चित्र भेजना बंद कर दिया।</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>स्ट्रीम के सर्वर तक पहुँचा नहीं जा सकता।</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>सबटाइटल का बैकग्राउंड</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>सबटाइटल का रंग</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>सबटाइटल का साइज़</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>सबटाइटल ट्रैक</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>सबटाइटल सेटिंग</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>बदलाव "फिर से लोड करें" के बाद लागू होगा।</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>समय का फ़ॉर्मैट</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>प्लेलिस्ट जोड़ने या मैनेज करने के लिए, वेबसाइट पर ये वैल्यू डालें</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ट्रेलर</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>टीवी गाइड</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>लाइव चैनलों की सूची की प्रतीक्षा की जा रही है…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>फ़िल्मों की सूची की प्रतीक्षा की जा रही है…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>प्लेलिस्ट डाउनलोड होने की प्रतीक्षा की जा रही है…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>प्लेलिस्ट प्रदाता के उत्तर की प्रतीक्षा की जा रही है…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>सीरीज़ की सूची की प्रतीक्षा की जा रही है…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>सर्वर के उत्तर की प्रतीक्षा की जा रही है…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>सीज़न देखें</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>हां</translation>
    </message>
</context>
</TS>

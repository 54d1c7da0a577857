<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Shto</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Shto listë luajtjeje</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>U shtua te të preferuarat</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Raporti i pamjes</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatike</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet çdo 2 ditë</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet çdo ditë</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Përditëso automatikisht kanalet live, filmat dhe serialet në çdo nisje</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatikisht</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Nuk mund ta fshini listën demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Nuk mund ta modifikoni listën demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Aktorët</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Rishiko</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ndrysho gjuhën</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Ndrysho listën e luajtjes</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Zgjidh skedarin</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Zgjidh kanalin e udhëzuesit</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmo fjalëkalimin</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Lidhu</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Vazhdo me të dhënat e ruajtura</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Keni tashmë versionin më të ri</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Fjalëkalimi aktual nuk është i saktë</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Ju lutemi, vendosni fjalëkalimin aktual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Fshi listën e luajtjes</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klikoni Po për të fshirë listën e luajtjes. Klikoni Jo për ta anuluar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Çelësi i pajisjes</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifiko</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Nuk ka asgjë në këtë listë luajtjeje.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktivizo titrat</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Vendosni M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guida TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>DALJE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klikoni Po për të dalë nga aplikacioni. Klikoni Jo për ta anuluar.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Të preferuarat</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Gjej filmin</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Nuk ka lidhje: po shfaqen listat e ruajtura.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Grupo burimet rezervë</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Udhëzuesi</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Nuk ka programe për këtë kanal.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Udhëzuesi i programeve nuk u ngarkua: serveri e refuzoi kërkesën.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Udhëzuesi i programeve nuk u ngarkua: serveri nuk arrihet.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Importi i fundit i udhëzuesit dështoi: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Po importohet udhëzuesi…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Përputh automatikisht</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Ende nuk është importuar asnjë udhëzues</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Zhvendosja kohore e udhëzuesit</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Adresë http(s) ose skedar lokal</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 kanale u përputhën</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Burimet e udhëzuesit</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Fshih kategoritë live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Fshih kategoritë e serialeve</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Kreu</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formati 12-orësh</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formati 24-orësh</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Gjuhë</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Versioni më i ri nuk u kontrollua dot. Provoni përsëri më vonë.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Drejtpërdrejt</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Renditja e kanaleve live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV live</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Kjo listë nuk u ngarkua dot: serveri nuk arrihet.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Kjo adresë nuk jep një listë luajtjeje.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Kjo listë nuk u ngarkua dot: serveri u përgjigj me një gabim.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Kjo listë është më e madhe se kufiri i shkarkimit dhe nuk u ngarkua.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Kjo listë nuk u lexua dot.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filma</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Fjalëkalimi i ri</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Ju lutemi, vendosni një fjalëkalim të ri</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Jo</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nuk ka pista audio ose nuk janë ngarkuar ende</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Hapni %1 dhe shtoni një listë luajtjeje për këtë pajisje me adresën MAC %2 dhe çelësin e pajisjes %3, pastaj shtypni Ringarko.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Ende nuk ka listë luajtjeje</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nuk ka titra ose nuk janë ngarkuar ende</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player është një luajtës i përgjithshëm mediash dhe nuk përfshin asnjë përmbajtje apo listë luajtjeje.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player nuk shet lista luajtjeje apo abonime</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Joaktive</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Hap faqen e internetit</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Rendit sipas datës së shtimit</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Rendit sipas numrit</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Rendit sipas vlerësimit</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Fjalëkalimi i kontrollit prindëror nuk u ndryshua dot</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrolli prindëror</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Fjalëkalimi i kontrollit prindëror u ndryshua me sukses.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Ju lutemi, konfirmoni fjalëkalimin e ri</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Fjalëkalimet nuk përputhen</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Poshtë majtas</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Poshtë djathtas</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Pozicioni i figurës në figurë</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Lart majtas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Lart djathtas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Luaj</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Shpejtësia e luajtjes</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klikoni Po për të ndalur luajtjen. Klikoni Jo për ta anuluar.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Emri i listës së luajtjes</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Ju lutemi shkruani emrin e listës</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programet</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Të parë së fundmi</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Regjistro tani ndalon në fund të programit</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Po regjistrohet</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Anulo planifikimin</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Regjistrime njëkohësisht</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Ta fshij këtë regjistrim?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Regjistrimi u ndal: disku është pothuajse plot</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Dështoi</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Përfundoi</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Dosja e regjistrimeve</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Kjo dosje nuk mund të marrë regjistrime</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Diferenca e regjistrimit pas</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Diferenca e regjistrimit para</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Hapësira e lirë për t'u ruajtur</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Humbi</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Nuk u regjistrua: shumë njëkohësisht</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>I planifikuar</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Shfaq në dosje</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Regjistrimet</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Ende pa regjistrime</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Rifresko udhëzuesin tani</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ringarko</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Ndërro automatikisht te kujtesat</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Mbyll</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Kujtesa u hoq</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Kujtesa u vendos</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Fillon në %1 në %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Ndërro</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hiq nga të preferuarat</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>U hoq nga të preferuarat</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Vazhdo</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Të vazhdohet luajtja nga pozicioni i fundit?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Vazhdo shikimin</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Kërko</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Kërko kanale</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Kërko filma</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezoni</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Zgjidh ngjyrën e sfondit</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Zgjidh ngjyrën e titrave</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Rendit A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Rendit Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>burimi %1 nga %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Nis me kanalin e fundit</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Të ndalet luajtja?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifiko listën e luajtjes</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Kjo adresë nuk jep një transmetim që mund të luhet.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Serveri e refuzoi transmetimin.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Transmetimi ndaloi së dërguari figurë.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Serveri i transmetimit nuk arrihet.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Parazgjedhje</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondi i titrave</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Ngjyra e titrave</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Madhësia e titrave</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista e titrave</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Cilësimet e titrave</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Joaktive</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Aktive</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Ndryshimi hyn në fuqi pas Ringarko.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formati i orës</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Për të shtuar ose menaxhuar listat e luajtjes, përdorni vlerat e mëposhtme në faqen e internetit</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Treileri</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Udhëzuesi TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>E panjohur</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Përditëso tani</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Në pritje të listës së kanaleve live…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Në pritje të listës së filmave…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Në pritje të shkarkimit të listës…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Në pritje të përgjigjes së ofruesit të listës…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Në pritje të listës së serialeve…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Në pritje të përgjigjes së serverit…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Shiko sezonin</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Po</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Favorilere eklendi</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>En Boy Oranı</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ses Parçası</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Canlı yayın, film ve dizileri 2 günde bir otomatik güncelle</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Canlı yayın, film ve dizileri her gün otomatik güncelle</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Canlı yayın, film ve dizileri her açılışta otomatik güncelle</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatik Güncelleme</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Demo oynatma listesini silemezsiniz.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Demo oynatma listesini düzenleyemezsiniz.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Oyuncular</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Tekrar İzle</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Dili Değiştir</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Oynatma Listesini Değiştir</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Dosya Seç</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Rehber kanalını seç</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Şifreyi Onayla</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Kayıtlı verilerle devam et</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Zaten en son sürümü kullanıyorsunuz</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Mevcut şifre yanlış</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Lütfen mevcut şifrenizi girin</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Oynatma Listesini Sil</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Oynatma listesini silmek için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Cihaz Anahtarı</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Bu oynatma listesinde hiçbir şey yok.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Altyazıyı Etkinleştir</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U Girin</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Yayın Akışı</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Uygulamadan çıkmak için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriler</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Filmi Bul</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Bağlantı yok: kaydedilmiş listeler gösteriliyor.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Yedek kaynakları grupla</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Rehber</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Bu kanal için program yok.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Yayın akışı yüklenemedi: sunucu isteği reddetti.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Yayın akışı yüklenemedi: sunucuya ulaşılamıyor.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Son rehber aktarımı başarısız oldu: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Rehber aktarılıyor…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Otomatik eşleştir</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Henüz rehber aktarılmadı</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Rehber saat farkı</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>http(s) adresi veya yerel dosya</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 kanal eşleşti</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Rehber kaynakları</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Canlı Yayın Kategorilerini Gizle</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dizi Kategorilerini Gizle</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 saat biçimi</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>En yeni sürüm denetlenemedi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Canlı Kanal Sıralaması</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Bu liste yüklenemedi: sunucuya ulaşılamıyor.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Bu adres bir oynatma listesi vermiyor.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Bu liste yüklenemedi: sunucu bir hatayla yanıt verdi.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Bu liste indirme sınırından büyük olduğu için yüklenmedi.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Bu liste okunamadı.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC Adresi</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Yeni Şifre</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Lütfen yeni bir şifre girin</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ses parçası yok veya henüz yüklenmedi</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>%1 adresini açın ve bu cihaz için MAC adresi %2 ve cihaz anahtarı %3 ile bir oynatma listesi ekleyin, ardından Yeniden Yükle'ye basın.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Henüz oynatma listesi yok</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Altyazı yok veya henüz yüklenmedi</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player genel amaçlı bir medya oynatıcıdır ve herhangi bir içerik ya da oynatma listesi içermez.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player oynatma listesi veya abonelik satmaz</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Web Sitesini Aç</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Eklenme tarihine göre sırala</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Numaraya göre sırala</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Puana göre sırala</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Ebeveyn denetimi şifresi değiştirilemedi</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ebeveyn Denetimi</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ebeveyn denetimi şifresi başarıyla değiştirildi.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Lütfen yeni şifreyi onaylayın</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Sol Alt</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Sağ Alt</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Resim İçinde Resim Konumu</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Sol Üst</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Sağ Üst</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Oynatmayı durdurmak için Evet'e tıklayın. İptal etmek için Hayır'a tıklayın.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Oynatma Listesi Adı</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Lütfen oynatma listesi adını girin</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programlar</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Son İzlenenler</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Şimdi kaydet programın sonunda durur</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Zamanlamayı iptal et</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Aynı anda kayıt</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Bu kayıt silinsin mi?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Kayıt durdu: disk neredeyse dolu</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Bu klasöre kayıt yapılamaz</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Sonraki kayıt payı</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Önceki kayıt payı</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Korunacak boş alan</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Kaçırıldı</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Kaydedilmedi: aynı anda çok fazla</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Zamanlandı</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Henüz kayıt yok</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Rehberi şimdi yenile</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Hatırlatıcılarda otomatik geç</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Hatırlatıcı kaldırıldı</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Hatırlatıcı kuruldu</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>%2 kanalında %1'de başlıyor</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Geç</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Favorilerden Kaldır</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Favorilerden kaldırıldı</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Devam Et</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Oynatmaya kaldığınız yerden devam edilsin mi?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>İzlemeye Devam Et</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Kanal Ara</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Film Ara</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Arka Plan Rengini Seç</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Altyazı Rengini Seç</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A'dan Z'ye sırala</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z'den A'ya sırala</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>kaynak %1 / %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Son kanalla başla</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Oynatma durdurulsun mu?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Bu adres oynatılabilir bir yayın vermiyor.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Sunucu yayını reddetti.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Yayın görüntü göndermeyi durdurdu.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Yayının sunucusuna ulaşılamıyor.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Altyazı Arka Planı</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Altyazı Rengi</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Altyazı Boyutu</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Altyazı Parçası</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Altyazı Ayarları</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Değişiklik Yeniden Yükle'den sonra geçerli olur.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Saat Biçimi</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Oynatma listelerini eklemek veya yönetmek için web sitesinde aşağıdaki bilgileri kullanın</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Şimdi Güncelle</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Canlı kanal listesi bekleniyor…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Film listesi bekleniyor…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Oynatma listesinin indirilmesi bekleniyor…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Oynatma listesi sağlayıcısının yanıtı bekleniyor…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Dizi listesi bekleniyor…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Sunucunun yanıtı bekleniyor…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Sezonu İzle</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
</context>
</TS>

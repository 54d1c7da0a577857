<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Dodano do ulubionych</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automatycznie aktualizuj kanały na żywo, filmy i seriale co 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automatycznie aktualizuj kanały na żywo, filmy i seriale codziennie</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automatycznie aktualizuj kanały na żywo, filmy i seriale przy każdym uruchomieniu</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Nie można usunąć playlisty demonstracyjnej.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Nie można edytować playlisty demonstracyjnej.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsada</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archiwum TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmień język</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Zmień playlistę</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Wybierz kanał przewodnika</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Kontynuuj z zapisanymi danymi</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Masz już najnowszą wersję</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Obecne hasło jest nieprawidłowe</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Wprowadź obecne hasło</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Usuń playlistę</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknij Tak, aby usunąć playlistę. Kliknij Nie, aby anulować.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Klucz urządzenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Ta playlista jest pusta.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Włącz napisy</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Wprowadź M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Program TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknij Tak, aby zamknąć aplikację. Kliknij Nie, aby anulować.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Brak połączenia: wyświetlane są zapisane listy.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Grupuj źródła zapasowe</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Przewodnik</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Brak programów dla tego kanału.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Nie udało się wczytać przewodnika po programach: serwer odrzucił żądanie.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Nie udało się wczytać przewodnika po programach: serwer jest nieosiągalny.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Ostatni import przewodnika nie powiódł się: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Importowanie przewodnika…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Dopasuj automatycznie</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Nie zaimportowano jeszcze przewodnika</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Przesunięcie czasu przewodnika</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Adres http(s) lub plik lokalny</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>Dopasowane kanały: %1</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Źródła przewodnika</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ukryj kategorie kanałów na żywo</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ukryj kategorie seriali</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12-godzinny</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24-godzinny</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język(i)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Nie udało się sprawdzić najnowszej wersji. Spróbuj ponownie później.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Sortowanie kanałów na żywo</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV na żywo</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Nie udało się wczytać tej listy: serwer jest nieosiągalny.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Ten adres nie prowadzi do playlisty.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Nie udało się wczytać tej listy: serwer odpowiedział błędem.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Ta lista przekracza limit pobierania i nie została wczytana.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Nie udało się odczytać tej listy.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Wprowadź nowe hasło</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Brak ścieżek dźwiękowych lub nie zostały jeszcze wczytane</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Otwórz %1 i dodaj playlistę dla tego urządzenia z adresem MAC %2 i kluczem urządzenia %3, a następnie naciśnij Odśwież.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Nie ma jeszcze playlisty</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Brak napisów lub nie zostały jeszcze wczytane</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player to uniwersalny odtwarzacz multimediów, który nie zawiera żadnych treści ani playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player nie sprzedaje playlist ani subskrypcji</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otwórz stronę internetową</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Sortuj według daty dodania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Sortuj według numeru</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Sortuj według oceny</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Nie udało się zmienić hasła kontroli rodzicielskiej</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Hasło kontroli rodzicielskiej zostało zmienione.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Na dole po lewej</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Na dole po prawej</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Położenie obrazu w obrazie</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>U góry po lewej</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>U góry po prawej</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknij Tak, aby zakończyć odtwarzanie. Kliknij Nie, aby anulować.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nazwa playlisty</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Wpisz nazwę playlisty</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Programy</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Ostatnio oglądane</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Nagrywanie teraz kończy się z końcem programu</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Anuluj harmonogram</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Nagrania jednocześnie</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Usunąć to nagranie?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Nagrywanie zatrzymane: dysk jest prawie pełny</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Folder nagrań</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>W tym folderze nie można zapisywać nagrań</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Zapas nagrania po</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Zapas nagrania przed</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Wolne miejsce do zachowania</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Pominięte</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Nie nagrano: zbyt wiele naraz</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Zaplanowane</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Brak nagrań</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Odśwież przewodnik teraz</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Automatyczne przełączanie przy przypomnieniach</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Usunięto przypomnienie</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Ustawiono przypomnienie</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Zaczyna się o %1 na %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Przełącz</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Usunięto z ulubionych</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Wznowić odtwarzanie od miejsca, w którym zostało przerwane?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Kontynuuj oglądanie</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Szukaj kanałów</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Szukaj filmów</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Wybierz kolor tła</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Wybierz kolor napisów</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Sortuj od A do Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Sortuj od Z do A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>źródło %1 z %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Zaczynaj od ostatniego kanału</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zakończyć odtwarzanie?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edytuj playlistę</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Ten adres nie daje transmisji, którą można odtworzyć.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Serwer odrzucił transmisję.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Transmisja przestała wysyłać obraz.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Serwer transmisji jest nieosiągalny.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Tło napisów</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Kolor napisów</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Rozmiar napisów</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Ścieżka napisów</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ustawienia napisów</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Zmiana zacznie obowiązywać po użyciu opcji Odśwież.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format czasu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Aby dodać playlisty lub nimi zarządzać, użyj na stronie internetowej poniższych danych</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Program TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Nieznana</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Oczekiwanie na listę kanałów na żywo…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Oczekiwanie na listę filmów…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Oczekiwanie na pobranie playlisty…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Oczekiwanie na odpowiedź dostawcy playlisty…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Oczekiwanie na listę seriali…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Oczekiwanie na odpowiedź serwera…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Oglądaj sezon</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
</TS>

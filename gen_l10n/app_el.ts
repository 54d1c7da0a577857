<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Προσθήκη λίστας αναπαραγωγής</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Προστέθηκε στα αγαπημένα</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Αναλογία εικόνας</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Κομμάτι ήχου</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών κάθε 2 ημέρες</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών καθημερινά</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Αυτόματη ενημέρωση ζωντανών καναλιών, ταινιών και σειρών σε κάθε εκκίνηση</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Αυτόματη ενημέρωση</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Δεν μπορείτε να διαγράψετε τη λίστα αναπαραγωγής επίδειξης.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Δεν μπορείτε να επεξεργαστείτε τη λίστα αναπαραγωγής επίδειξης.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Ηθοποιοί</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Προβολή ξανά</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Αλλαγή γλώσσας</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Αλλαγή λίστας αναπαραγωγής</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Επιλογή καναλιού οδηγού</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Συνέχεια με τα αποθηκευμένα δεδομένα</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Έχετε ήδη την πιο πρόσφατη έκδοση</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Ο τρέχων κωδικός πρόσβασης είναι λανθασμένος</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Εισαγάγετε τον τρέχοντα κωδικό πρόσβασης</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Διαγραφή λίστας αναπαραγωγής</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Πατήστε Ναι για να διαγράψετε τη λίστα αναπαραγωγής. Πατήστε Όχι για ακύρωση.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Κλειδί συσκευής</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Δεν υπάρχει τίποτα σε αυτή τη λίστα αναπαραγωγής.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ενεργοποίηση υποτίτλων</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Εισαγωγή διεύθυνσης M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Οδηγός προγράμματος</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Πατήστε Ναι για έξοδο από την εφαρμογή. Πατήστε Όχι για ακύρωση.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Εύρεση ταινίας</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Δεν υπάρχει σύνδεση: εμφανίζονται οι αποθηκευμένες λίστες.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Ομαδοποίηση εφεδρικών πηγών</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Οδηγός</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Δεν υπάρχουν προγράμματα για αυτό το κανάλι.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Ο οδηγός προγράμματος δεν φορτώθηκε: ο διακομιστής απέρριψε το αίτημα.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Ο οδηγός προγράμματος δεν φορτώθηκε: ο διακομιστής δεν είναι προσβάσιμος.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Η τελευταία εισαγωγή οδηγού απέτυχε: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Εισαγωγή οδηγού…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Αυτόματη αντιστοίχιση</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Δεν έχει εισαχθεί οδηγός ακόμα</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Χρονική μετατόπιση οδηγού</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Διεύθυνση http(s) ή τοπικό αρχείο</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>Αντιστοιχίστηκαν %1 κανάλια</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Πηγές οδηγού</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Απόκρυψη κατηγοριών ζωντανών καναλιών</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Απόκρυψη κατηγοριών σειρών</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12ωρη μορφή</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24ωρη μορφή</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Γλώσσα(-ες)</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος για νεότερη έκδοση. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Ζωντανά</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ταξινόμηση ζωντανών καναλιών</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Ζωντανή TV</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση αυτής της λίστας: ο διακομιστής δεν είναι προσβάσιμος.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Αυτή η διεύθυνση δεν δίνει λίστα αναπαραγωγής.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση αυτής της λίστας: ο διακομιστής απάντησε με σφάλμα.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Αυτή η λίστα υπερβαίνει το όριο λήψης και δεν φορτώθηκε.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση αυτής της λίστας.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Ταινίες</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Νέος κωδικός πρόσβασης</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Εισαγάγετε νέο κωδικό πρόσβασης</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Δεν υπάρχουν κομμάτια ήχου ή δεν έχουν φορτωθεί ακόμη</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Ανοίξτε το %1 και προσθέστε μια λίστα αναπαραγωγής για αυτή τη συσκευή με διεύθυνση MAC %2 και κλειδί συσκευής %3 και πατήστε Επαναφόρτωση.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Δεν υπάρχει ακόμη λίστα αναπαραγωγής</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Δεν υπάρχουν υπότιτλοι ή δεν έχουν φορτωθεί ακόμη</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Το Nuvarro IPTV Player είναι ένα γενικό πρόγραμμα αναπαραγωγής πολυμέσων και δεν περιλαμβάνει περιεχόμενο ή λίστες αναπαραγωγής.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Το Nuvarro IPTV Player δεν πουλά λίστες αναπαραγωγής ή συνδρομές</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Άνοιγμα ιστότοπου</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ταξινόμηση κατά ημερομηνία προσθήκης</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ταξινόμηση κατά αριθμό</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ταξινόμηση κατά βαθμολογία</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Η αλλαγή του κωδικού γονικού ελέγχου απέτυχε</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Γονικός έλεγχος</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ο κωδικός γονικού ελέγχου άλλαξε με επιτυχία.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Επιβεβαιώστε τον νέο κωδικό πρόσβασης</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Θέση εικόνας εντός εικόνας</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Πατήστε Ναι για διακοπή της αναπαραγωγής. Πατήστε Όχι για ακύρωση.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Όνομα λίστας αναπαραγωγής</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Εισαγάγετε όνομα λίστας αναπαραγωγής</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Προγράμματα</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Προβλήθηκαν πρόσφατα</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Η άμεση εγγραφή σταματά στο τέλος της εκπομπής</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Ακύρωση προγραμματισμού</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Ταυτόχρονες εγγραφές</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Διαγραφή αυτής της εγγραφής;</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Η εγγραφή σταμάτησε: ο δίσκος είναι σχεδόν γεμάτος</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Απέτυχε</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Φάκελος εγγραφών</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Αυτός ο φάκελος δεν μπορεί να δεχτεί εγγραφές</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Περιθώριο εγγραφής μετά</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Περιθώριο εγγραφής πριν</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Ελεύθερος χώρος που διατηρείται</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 λεπ.</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Χάθηκε</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Δεν εγγράφηκε: πάρα πολλές ταυτόχρονα</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Προγραμματισμένη</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Εγγραφές</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Δεν υπάρχουν ακόμη εγγραφές</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Ανανέωση οδηγού τώρα</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Αυτόματη αλλαγή στις υπενθυμίσεις</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Απόρριψη</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Η υπενθύμιση αφαιρέθηκε</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Η υπενθύμιση ορίστηκε</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Ξεκινά στις %1 στο %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Αλλαγή</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Αφαίρεση από τα αγαπημένα</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Αφαιρέθηκε από τα αγαπημένα</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Συνέχιση της αναπαραγωγής από το σημείο που σταματήσατε;</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Συνέχεια παρακολούθησης</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Αναζήτηση καναλιών</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Αναζήτηση ταινιών</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Σεζόν</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Επιλογή χρώματος φόντου</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Επιλογή χρώματος υποτίτλων</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Σειρές</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ταξινόμηση Α-Ω</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ταξινόμηση Ω-Α</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>πηγή %1 από %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Έναρξη με το τελευταίο κανάλι</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Διακοπή αναπαραγωγής;</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Επεξεργασία λίστας αναπαραγωγής</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Αυτή η διεύθυνση δεν δίνει ροή που μπορεί να αναπαραχθεί.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Ο διακομιστής απέρριψε τη ροή.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Η ροή σταμάτησε να στέλνει εικόνα.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Ο διακομιστής της ροής δεν είναι προσβάσιμος.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Φόντο υποτίτλων</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Χρώμα υποτίτλων</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Μέγεθος υποτίτλων</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Κομμάτι υποτίτλων</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ρυθμίσεις υποτίτλων</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Η αλλαγή ισχύει μετά την Επαναφόρτωση.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Μορφή ώρας</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Για να προσθέσετε ή να διαχειριστείτε λίστες αναπαραγωγής, χρησιμοποιήστε τα παρακάτω στοιχεία στον ιστότοπο</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Τρέιλερ</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Οδηγός TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ενημέρωση τώρα</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Αναμονή για τη λίστα ζωντανών καναλιών…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Αναμονή για τη λίστα ταινιών…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Αναμονή για τη λήψη της λίστας…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Αναμονή για απάντηση του παρόχου της λίστας…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Αναμονή για τη λίστα σειρών…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Αναμονή για απάντηση του διακομιστή…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Παρακολούθηση σεζόν</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
</context>
</TS>

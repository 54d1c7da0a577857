<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="add_guide_source">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tambah Playlist</translation>
    </message>
    <message id="added_to_favorite">
        <source>Added to favorite</source>
        <translation>Ditambahkan ke favorit</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Rasio Aspek</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Trek Audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Perbarui Live, Film &amp; Serial secara otomatis setiap 2 hari</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Perbarui Live, Film &amp; Serial secara otomatis setiap hari</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Perbarui Live, Film &amp; Serial secara otomatis setiap kali aplikasi dibuka</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Pembaruan Otomatis</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Playlist demo tidak dapat dihapus.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Playlist demo tidak dapat diedit.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Pemeran</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Tayangan Ulang</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ubah Bahasa</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Ganti Playlist</translation>
    </message>
    <message id="choose_file">
        <source>Choose File</source>
        <translation>Pilih Berkas</translation>
    </message>
    <message id="choose_guide_channel">
        <source>Choose guide channel</source>
        <translation>Pilih saluran panduan</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmasi Kata Sandi</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="continue_with_cache">
        <source>Continue with saved data</source>
        <translation>Lanjutkan dengan data tersimpan</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Anda sudah menggunakan versi terbaru</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Kata sandi saat ini salah</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Masukkan kata sandi Anda saat ini</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Hapus Playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik Ya untuk menghapus playlist. Klik Tidak untuk membatalkan.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kunci Perangkat</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="empty_playlist">
        <source>There is nothing in this playlist.</source>
        <translation>Tidak ada apa pun di playlist ini.</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktifkan Subtitel</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Masukkan M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Panduan TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>KELUAR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik Ya untuk keluar dari aplikasi. Klik Tidak untuk membatalkan.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Cari Film Ini</translation>
    </message>
    <message id="from_cache_notice">
        <source>No connection: showing the saved lists.</source>
        <translation>Tidak ada koneksi: menampilkan daftar yang tersimpan.</translation>
    </message>
    <message id="group_backup_sources">
        <source>Group backup sources</source>
        <translation>Kelompokkan sumber cadangan</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>Panduan</translation>
    </message>
    <message id="guide_empty">
        <source>No programmes for this channel.</source>
        <translation>Tidak ada acara untuk saluran ini.</translation>
    </message>
    <message id="guide_failed_refused">
        <source>The programme guide could not be loaded: the server refused the request.</source>
        <translation>Panduan acara tidak dapat dimuat: server menolak permintaan.</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>The programme guide could not be loaded: the server cannot be reached.</source>
        <translation>Panduan acara tidak dapat dimuat: server tidak dapat dijangkau.</translation>
    </message>
    <message id="guide_import_failed">
        <source>The last guide import failed: %1</source>
        <translation>Impor panduan terakhir gagal: %1</translation>
    </message>
    <message id="guide_import_running">
        <source>Importing the guide…</source>
        <translation>Mengimpor panduan…</translation>
    </message>
    <message id="guide_match_automatic">
        <source>Match automatically</source>
        <translation>Cocokkan otomatis</translation>
    </message>
    <message id="guide_never_imported">
        <source>No guide imported yet</source>
        <translation>Belum ada panduan yang diimpor</translation>
    </message>
    <message id="guide_offset">
        <source>Guide time offset</source>
        <translation>Selisih waktu panduan</translation>
    </message>
    <message id="guide_source_hint">
        <source>http(s) address or local file</source>
        <translation>Alamat http(s) atau file lokal</translation>
    </message>
    <message id="guide_source_matched">
        <source>%1 channels matched</source>
        <translation>%1 saluran dicocokkan</translation>
    </message>
    <message id="guide_sources">
        <source>Guide sources</source>
        <translation>Sumber panduan</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Sembunyikan Kategori Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Sembunyikan Kategori Serial</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 jam</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 jam</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="latest_version_unknown">
        <source>The newest version could not be checked. Please try again later.</source>
        <translation>Versi terbaru tidak dapat diperiksa. Silakan coba lagi nanti.</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_label">
        <source>Live</source>
        <translation>Langsung</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Urutan Saluran Live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV Live</translation>
    </message>
    <message id="load_failed_network">
        <source>This list could not be loaded: the server cannot be reached.</source>
        <translation>Daftar ini tidak dapat dimuat: server tidak dapat dijangkau.</translation>
    </message>
    <message id="load_failed_not_playlist">
        <source>This address does not give a playlist.</source>
        <translation>Alamat ini tidak memberikan playlist.</translation>
    </message>
    <message id="load_failed_server">
        <source>This list could not be loaded: the server answered with an error.</source>
        <translation>Daftar ini tidak dapat dimuat: server menjawab dengan kesalahan.</translation>
    </message>
    <message id="load_failed_too_large">
        <source>This list is larger than the download limit and was not loaded.</source>
        <translation>Daftar ini melebihi batas unduhan dan tidak dimuat.</translation>
    </message>
    <message id="load_failed_unreadable">
        <source>This list could not be read.</source>
        <translation>Daftar ini tidak dapat dibaca.</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Alamat MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Kata Sandi Baru</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Tidak ada trek audio atau belum dimuat</translation>
    </message>
    <message id="no_playlist_description">
        <source>Open %1 and add a playlist for this device with Mac Address %2 and Device Key %3, then press Reload.</source>
        <translation>Buka %1 dan tambahkan playlist untuk perangkat ini dengan Alamat MAC %2 dan Kunci Perangkat %3, lalu tekan Muat Ulang.</translation>
    </message>
    <message id="no_playlist_title">
        <source>No playlist yet</source>
        <translation>Belum ada playlist</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Tidak ada subtitel atau belum dimuat</translation>
    </message>
    <message id="notification_body">
        <source>Nuvarro IPTV Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Nuvarro IPTV Player adalah pemutar media umum dan tidak menyertakan konten atau playlist apa pun.</translation>
    </message>
    <message id="notification_title">
        <source>Nuvarro IPTV Player doesnt sell playlist or subscriptions</source>
        <translation>Nuvarro IPTV Player tidak menjual playlist atau langganan</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Buka Situs Web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Urutkan berdasarkan waktu ditambahkan</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Urutkan berdasarkan nomor</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Urutkan berdasarkan rating</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Gagal mengubah kata sandi kontrol orang tua</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrol Orang Tua</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Kata sandi kontrol orang tua berhasil diubah.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Konfirmasi kata sandi baru</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Kiri Bawah</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Kanan Bawah</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posisi Gambar dalam Gambar</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Kiri Atas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Kanan Atas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Kecepatan Putar</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik Ya untuk menghentikan pemutaran. Klik Tidak untuk membatalkan.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nama Playlist</translation>
    </message>
    <message id="playlist_name_is_required">
        <source>Please enter playlist name</source>
        <translation>Masukkan nama playlist</translation>
    </message>
    <message id="programmes">
        <source>Programmes</source>
        <translation>Acara</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Baru Ditonton</translation>
    </message>
    <message id="record_now_programme_end">
        <source>Record now stops at the programme's end</source>
        <translation>Rekam sekarang berhenti di akhir acara</translation>
    </message>
    <message id="recording_active">
        <source>Recording</source>
        <translation>Merekam</translation>
    </message>
    <message id="recording_cancel">
        <source>Cancel schedule</source>
        <translation>Batalkan jadwal</translation>
    </message>
    <message id="recording_concurrency">
        <source>Recordings at once</source>
        <translation>Rekaman sekaligus</translation>
    </message>
    <message id="recording_delete_ask">
        <source>Delete this recording?</source>
        <translation>Hapus rekaman ini?</translation>
    </message>
    <message id="recording_disk_full">
        <source>Recording stopped: the disk is almost full</source>
        <translation>Perekaman berhenti: disk hampir penuh</translation>
    </message>
    <message id="recording_failed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="recording_finished">
        <source>Finished</source>
        <translation>Selesai</translation>
    </message>
    <message id="recording_folder">
        <source>Recording folder</source>
        <translation>Folder rekaman</translation>
    </message>
    <message id="recording_folder_invalid">
        <source>This folder cannot take recordings</source>
        <translation>Folder ini tidak dapat menyimpan rekaman</translation>
    </message>
    <message id="recording_margin_after">
        <source>Recording margin after</source>
        <translation>Margin rekaman sesudah</translation>
    </message>
    <message id="recording_margin_before">
        <source>Recording margin before</source>
        <translation>Margin rekaman sebelum</translation>
    </message>
    <message id="recording_min_free">
        <source>Free space to keep</source>
        <translation>Ruang kosong yang dijaga</translation>
    </message>
    <message id="recording_minutes">
        <source>%1 min</source>
        <translation>%1 mnt</translation>
    </message>
    <message id="recording_missed">
        <source>Missed</source>
        <translation>Terlewat</translation>
    </message>
    <message id="recording_not_recorded">
        <source>Not recorded: too many at once</source>
        <translation>Tidak direkam: terlalu banyak sekaligus</translation>
    </message>
    <message id="recording_scheduled">
        <source>Scheduled</source>
        <translation>Terjadwal</translation>
    </message>
    <message id="recording_show_folder">
        <source>Show in folder</source>
        <translation>Tampilkan di folder</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Rekaman</translation>
    </message>
    <message id="recordings_empty">
        <source>No recordings yet</source>
        <translation>Belum ada rekaman</translation>
    </message>
    <message id="refresh_guide_now">
        <source>Refresh guide now</source>
        <translation>Segarkan panduan sekarang</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Muat Ulang</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Auto-switch on reminders</source>
        <translation>Pindah otomatis saat pengingat</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message id="reminder_removed">
        <source>Reminder removed</source>
        <translation>Pengingat dihapus</translation>
    </message>
    <message id="reminder_set">
        <source>Reminder set</source>
        <translation>Pengingat disetel</translation>
    </message>
    <message id="reminder_starts">
        <source>Starts at %1 on %2</source>
        <translation>Mulai pukul %1 di %2</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>Pindah</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hapus dari Favorit</translation>
    </message>
    <message id="removed_from_favorite">
        <source>Removed from favorite</source>
        <translation>Dihapus dari favorit</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Lanjutkan pemutaran dari posisi terakhir?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Lanjutkan Menonton</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Cari Saluran</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Cari Film</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Musim</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Pilih Warna Latar</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Pilih Warna Subtitel</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Urutkan A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Urutkan Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="source_of">
        <source>source %1 of %2</source>
        <translation>sumber %1 dari %2</translation>
    </message>
    <message id="start_with_last_channel">
        <source>Start with last channel</source>
        <translation>Mulai dengan saluran terakhir</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Hentikan Pemutaran?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edit Playlist</translation>
    </message>
    <message id="stream_failed_not_stream">
        <source>This address does not give a playable stream.</source>
        <translation>Alamat ini tidak memberikan siaran yang dapat diputar.</translation>
    </message>
    <message id="stream_failed_refused">
        <source>The server refused the stream.</source>
        <translation>Server menolak siaran.</translation>
    </message>
    <message id="stream_failed_stalled">
        <source>The stream stopped sending pictures.</source>
        <translation>Siaran berhenti mengirim gambar.</translation>
    </message>
    <message id="stream_failed_unreachable">
        <source>The stream's server cannot be reached.</source>
        <translation>Server siaran tidak dapat dijangkau.</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Latar Subtitel</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Warna Subtitel</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Ukuran Subtitel</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Trek Subtitel</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Pengaturan Subtitel</translation>
    </message>
    <message id="switch_off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="switch_on">
        <source>On</source>
        <translation>Aktif</translation>
    </message>
    <message id="takes_effect_after_reload">
        <source>The change takes effect after Reload.</source>
        <translation>Perubahan berlaku setelah Muat Ulang.</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format Waktu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Untuk menambah atau mengelola playlist, gunakan data berikut di situs web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="tv_guide">
        <source>TV Guide</source>
        <translation>Panduan TV</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Tidak Diketahui</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Perbarui Sekarang</translation>
    </message>
    <message id="waiting_for_channels">
        <source>Waiting for the list of live channels…</source>
        <translation>Menunggu daftar saluran langsung…</translation>
    </message>
    <message id="waiting_for_movies">
        <source>Waiting for the list of movies…</source>
        <translation>Menunggu daftar film…</translation>
    </message>
    <message id="waiting_for_playlist">
        <source>Waiting for the playlist to download…</source>
        <translation>Menunggu playlist selesai diunduh…</translation>
    </message>
    <message id="waiting_for_provider">
        <source>Waiting for the playlist's provider to answer…</source>
        <translation>Menunggu jawaban penyedia playlist…</translation>
    </message>
    <message id="waiting_for_series">
        <source>Waiting for the list of series…</source>
        <translation>Menunggu daftar serial…</translation>
    </message>
    <message id="waiting_for_server">
        <source>Waiting for the server to answer…</source>
        <translation>Menunggu jawaban server…</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Tonton Musim Ini</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
</context>
</TS>

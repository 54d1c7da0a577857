import QtQuick
import Nuvarro

// Every page of the application by its name (Navigator.Page) and the
// component that builds it. A new screen adds one route here.
PageTable {
    PageRoute { page: Navigator.SplashScreen; SplashScreen {} }
    PageRoute { page: Navigator.HomeScreen; HomeScreen {} }
    PageRoute { page: Navigator.PlayerScreen; PlayerScreen {} }
    PageRoute { page: Navigator.ContentDetailScreen; ContentDetailScreen {} }
    PageRoute { page: Navigator.SeriesDetailScreen; SeriesDetailScreen {} }
    PageRoute { page: Navigator.CastMoviesScreen; CastMoviesScreen {} }
    PageRoute { page: Navigator.SearchScreen; SearchScreen {} }
    PageRoute { page: Navigator.ReplyScreen; ReplyScreen {} }
    PageRoute { page: Navigator.ChannelsScreen; ChannelsScreen {} }
    PageRoute { page: Navigator.ContentsScreen; ContentsScreen {} }
    PageRoute { page: Navigator.SettingScreen; SettingScreen {} }
    PageRoute { page: Navigator.PlaylistScreen; PlaylistScreen {} }
    PageRoute { page: Navigator.GuideGridScreen; GuideGridScreen {} }
}

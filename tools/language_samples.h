#pragma once

/// "Tap the screen to start" in every interface language: the text test checks each
/// renders with real glyphs, and docs/text/languages.png shows the same lines.
struct LanguageSample {
  const char* language;
  const char* line;
};

inline constexpr LanguageSample kLanguageSamples[] = {
    {"en", "Tap anywhere to start"},
    {"ja", "画面をタップしてスタート"},
    {"zh-CN", "点击屏幕开始游戏"},
    {"zh-TW", "點擊螢幕開始遊戲"},
    {"ko", "화면을 탭하여 시작하세요"},
    {"es", "¡Toca la pantalla para empezar!"},
    {"de", "Berühre den Bildschirm, um zu starten"},
    {"fr", "Touchez l’écran pour commencer"},
    {"ru", "Коснитесь экрана, чтобы начать"},
    {"it", "Tocca lo schermo per iniziare"},
    {"pt", "Toque na tela para começar"},
    {"ar", "انقر على الشاشة للبدء"},
};

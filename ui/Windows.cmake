# vorpex_ui: the windows (filled in by its own work)

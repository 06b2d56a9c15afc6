"""One module per remote service. Every `Service` subclass defined here is started."""
